// The example of the how-to at the top of Codec.h, kept compiling and passing here so that the
// how-to stays true. Everything sits in a namespace of its own: the real records of the same names
// live elsewhere, and a unity batch puts them beside these.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/protocol/Codec.h"

namespace codechowto {

struct ZGS_MYITEM {
    int32_t m_iItemindex = 0;
    int32_t m_iCount = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("ITEMINDEX", m.m_iItemindex);
        v.I32("COUNT", m.m_iCount);
    }
};

struct ZGS_EXAMPLE {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    std::u16string m_strName;
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrItems;
    std::array<int32_t, 3> m_arrFlags{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.Text("NAME", m.m_strName, 32);
        v.CountedArray("ITEMS", m.m_iItemcount, m.m_arrItems, 100);
        v.Array("FLAGS", m.m_arrFlags);
    }
};

namespace csWRITE_ZGSProtocol {
int64_t WRITE_ZGS_EXAMPLE(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                          const std::u16string& name, int32_t itemcount, const std::vector<ZGS_MYITEM>& items,
                          const std::array<int32_t, 3>& flags) {
    return proto::Encode(stream, ZGS_EXAMPLE{sessionvalue, userindex, name, itemcount, items, flags});
}
}  // namespace csWRITE_ZGSProtocol
namespace csREAD_ZGSProtocol {
bool csREAD_ZGS_EXAMPLE(proto::Payload payload, ZGS_EXAMPLE& rec) { return proto::Decode(payload, rec); }
}  // namespace csREAD_ZGSProtocol

TEST(ZgsExample, GoldenBytesAndRefusals) {
    proto::Writer w;
    int64_t n = csWRITE_ZGSProtocol::WRITE_ZGS_EXAMPLE(w, 7, 1234, u"abc", 1, {{5, 9}}, {1, 0, 1});
    ASSERT_EQ(n, 8 + 32 + 4 + 8 + 12);
    EXPECT_EQ(proto::ReadI32(w.Written(), 4), 1234);
    ZGS_EXAMPLE r;
    ASSERT_TRUE(csREAD_ZGSProtocol::csREAD_ZGS_EXAMPLE(w.Written(), r));
    EXPECT_EQ(r.m_strName, u"abc");
    EXPECT_FALSE(csREAD_ZGSProtocol::csREAD_ZGS_EXAMPLE(w.Written().first(59), r));
    EXPECT_EQ(proto::SizeOf(ZGS_EXAMPLE{}), 8 + 32 + 4 + 12);
    EXPECT_EQ(proto::MinSize<ZGS_EXAMPLE>(), 56);
}

}  // namespace codechowto
