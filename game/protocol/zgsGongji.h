// The lobby notices (list and content) and the push-setting messages. The banner notice and
// its replies belong to the batch messages.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsShapes.h"

// The macro stands for the whole message: 8 bytes of session value and user index, with no fields
// of its own.
WEX_ZGS_PREFIX_REQUEST(ZGS_GET_GONGJIS)

// One notice of the list, 76 bytes.
struct ZGS_GONGJI {
    // The record has a fixed size, 4 + 64 + 8 = 76 bytes, however short the title is.
    int32_t m_iNoticeindex = 0;
    std::u16string m_strTitle;
    int64_t m_lPosttime = 0;  // only compared for order (as unsigned)
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("NOTICEINDEX", m.m_iNoticeindex);
        // 64 is a width in bytes, which is room for 32 UTF-16 units.
        v.Text("TITLE", m.m_strTitle, 64);
        // Starts at byte 68 of the record, which is not a multiple of 8, so it must not be read
        // through a struct laid over the buffer.
        v.I64("POSTTIME", m.m_lPosttime);
    }
};

struct ZGS_GET_GONGJIS_SUCC_U {
    // The reply takes 8 + 76 x n bytes: 8 without notices, 7608 with the full hundred.
    static constexpr int32_t kMaxNotices = 100;
    int32_t m_iNoticecount = 0;
    std::vector<ZGS_GONGJI> m_arrNotices;
    int32_t m_iOpenindex = 0;  // the notice to open first
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.CountedArray("NOTICES", m.m_iNoticecount, m.m_arrNotices, kMaxNotices);
        // Stands behind the list, so its offset depends on the count: 4 when the list is empty,
        // 156 after two notices.
        v.I32("OPENINDEX", m.m_iOpenindex);
    }
};

// This line supplies the record with its writer and reader, which is why the FAIL_U messages are
// absent from the function lists below.
WEX_ZGS_RESULT_REPLY(ZGS_GET_GONGJIS_FAIL_U)

struct ZGS_GET_GONGJICONTENT {
    // Takes 12 bytes: the prefix and the number of one notice from the list.
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iNoticeindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("NOTICEINDEX", m.m_iNoticeindex);
    }
};

// One notice content, 4260 bytes.
struct ZGS_GONGJICONTENT {
    // Read this before the content, because it decides whether that string is text to show or
    // refers to a picture.
    int32_t m_iContenttype = 0;  // 0 text, 1 packed picture, 2 picture to download
    std::u16string m_strContent;
    std::u16string m_strButtontext;
    std::u16string m_strButtonlink;  // http(s) address, or a lobby destination
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("CONTENTTYPE", m.m_iContenttype);
        // Widths in bytes again: 2048 UTF-16 units for the content, 16 for the button text and 64
        // for the link. With the type that is 4 + 4096 + 32 + 128 = 4260, even when the strings
        // are empty.
        v.Text("CONTENT", m.m_strContent, 4096);
        v.Text("BUTTONTEXT", m.m_strButtontext, 32);
        v.Text("BUTTONLINK", m.m_strButtonlink, 128);
    }
};

// Exactly one content, no count.
struct ZGS_GET_GONGJICONTENT_SUCC_U {
    // The array length is part of the wire format. A second element would double the reply from
    // 4260 to 8520 bytes, with no count to announce it.
    std::array<ZGS_GONGJICONTENT, 1> m_arrContents{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("CONTENTS", m.m_arrContents);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_GET_GONGJICONTENT_FAIL_U)

// Push flags, 1 = on: 0 all kinds together, 1 event notices, 2 and 3 two further kinds.
using ZgsPushsettings = std::array<int32_t, 4>;

struct ZGS_CHANGE_PUSHSETTING {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    // All four flags travel together, so a change of one has to be sent with the present values of
    // the other three. The request is 8 + 16 = 24 bytes.
    ZgsPushsettings m_arrPushsettings{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.Array("PUSHSETTINGS", m.m_arrPushsettings);
    }
};

struct ZGS_CHANGE_PUSHSETTING_SUCC_U {
    // The same four flags in the same order, 16 bytes without the prefix.
    ZgsPushsettings m_arrPushsettings{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("PUSHSETTINGS", m.m_arrPushsettings);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_CHANGE_PUSHSETTING_FAIL_U)

struct ZGS_CHANGE_YAGANPUSH {
    // The night setting has a message of its own and is not one of the ZgsPushsettings flags, so
    // changing it leaves those out. It takes 12 bytes.
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iYaganpush = 0;  // 1: pushes at night allowed
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("YAGANPUSH", m.m_iYaganpush);
    }
};

struct ZGS_CHANGE_YAGANPUSH_SUCC_U {
    // The whole reply is this one 4-byte value.
    int32_t m_iYaganpush = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("YAGANPUSH", m.m_iYaganpush);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_CHANGE_YAGANPUSH_FAIL_U)

// Defined by the protocol; no screen sends it.
struct ZGS_OPTION_CHANGEPUSH {
    // Prefix and two options, 16 bytes.
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iOption1 = 0;
    int32_t m_iOption2 = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("OPTION1", m.m_iOption1);
        v.I32("OPTION2", m.m_iOption2);
    }
};

struct ZGS_OPTION_CHANGEPUSH_SUCC_U {
    // Repeats the two options of the request without the prefix, 8 bytes.
    int32_t m_iOption1 = 0;
    int32_t m_iOption2 = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("OPTION1", m.m_iOption1);
        v.I32("OPTION2", m.m_iOption2);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_OPTION_CHANGEPUSH_FAIL_U)

namespace csWRITE_ZGSProtocol {
// The writers return the number of bytes written. The count is passed beside the vector, so the
// two have to agree.
int64_t WRITE_ZGS_GET_GONGJIS_SUCC_U(proto::Writer& stream, int32_t noticecount,
                                     const std::vector<ZGS_GONGJI>& notices, int32_t openindex);
int64_t WRITE_ZGS_GET_GONGJICONTENT(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                    int32_t noticeindex);
// Writes the first element (a default one when the vector is empty).
int64_t WRITE_ZGS_GET_GONGJICONTENT_SUCC_U(proto::Writer& stream,
                                           const std::vector<ZGS_GONGJICONTENT>& contents);
// The flags come as one fixed array, so a caller cannot pass too few of them.
int64_t WRITE_ZGS_CHANGE_PUSHSETTING(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                     const ZgsPushsettings& pushsettings);
int64_t WRITE_ZGS_CHANGE_PUSHSETTING_SUCC_U(proto::Writer& stream, const ZgsPushsettings& pushsettings);
int64_t WRITE_ZGS_CHANGE_YAGANPUSH(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                   int32_t yaganpush);
int64_t WRITE_ZGS_CHANGE_YAGANPUSH_SUCC_U(proto::Writer& stream, int32_t yaganpush);
int64_t WRITE_ZGS_OPTION_CHANGEPUSH(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                    int32_t option1, int32_t option2);
int64_t WRITE_ZGS_OPTION_CHANGEPUSH_SUCC_U(proto::Writer& stream, int32_t option1, int32_t option2);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
// The readers return false for a refused payload; do not use rec in that case, as fields may
// already have been set.
bool csREAD_ZGS_GET_GONGJIS_SUCC_U(proto::Payload payload, ZGS_GET_GONGJIS_SUCC_U& rec);
bool csREAD_ZGS_GET_GONGJICONTENT(proto::Payload payload, ZGS_GET_GONGJICONTENT& rec);
bool csREAD_ZGS_GET_GONGJICONTENT_SUCC_U(proto::Payload payload, ZGS_GET_GONGJICONTENT_SUCC_U& rec);
bool csREAD_ZGS_CHANGE_PUSHSETTING(proto::Payload payload, ZGS_CHANGE_PUSHSETTING& rec);
bool csREAD_ZGS_CHANGE_PUSHSETTING_SUCC_U(proto::Payload payload, ZGS_CHANGE_PUSHSETTING_SUCC_U& rec);
bool csREAD_ZGS_CHANGE_YAGANPUSH(proto::Payload payload, ZGS_CHANGE_YAGANPUSH& rec);
bool csREAD_ZGS_CHANGE_YAGANPUSH_SUCC_U(proto::Payload payload, ZGS_CHANGE_YAGANPUSH_SUCC_U& rec);
bool csREAD_ZGS_OPTION_CHANGEPUSH(proto::Payload payload, ZGS_OPTION_CHANGEPUSH& rec);
bool csREAD_ZGS_OPTION_CHANGEPUSH_SUCC_U(proto::Payload payload, ZGS_OPTION_CHANGEPUSH_SUCC_U& rec);
}  // namespace csREAD_ZGSProtocol
