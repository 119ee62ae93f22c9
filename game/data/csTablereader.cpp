#include "game/data/csTablereader.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

#include "engine/assets/TextAsset.h"
#include "game/data/csAESCrypto.h"
#include "game/data/csTableError.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr std::uint32_t kNone = csTabletext::kNone;

// Where the next line break is, and where the line after it starts: CR LF
// and LF CR are one break, a lone CR or LF another.
class csLinebreaks {
public:
    csLinebreaks(const char* text, std::size_t size) : m_pText(text), m_iSize(size) {}

    // False when no break follows `from`: the text's last line runs to its end.
    bool Next(std::size_t from, std::size_t& end, std::size_t& next) {
        const std::size_t cr = Find('\r', from, m_iCr), lf = Find('\n', from, m_iLf);
        end = std::min(cr, lf);
        if (end == m_iSize) return false;
        const char pair = m_pText[end] == '\r' ? '\n' : '\r';
        next = end + 1 < m_iSize && m_pText[end + 1] == pair ? end + 2 : end + 1;
        return true;
    }

private:
    // The first `c` at or after `from`; the last answer is kept while it is
    // still ahead, so the text is scanned once for each character.
    std::size_t Find(char c, std::size_t from, std::size_t& kept) const {
        if (kept != kUnknown && kept >= from) return kept;
        const void* at = std::memchr(m_pText + from, c, m_iSize - from);
        kept = at ? static_cast<std::size_t>(static_cast<const char*>(at) - m_pText) : m_iSize;
        return kept;
    }

    static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);
    const char* m_pText;
    std::size_t m_iSize;
    std::size_t m_iCr = kUnknown, m_iLf = kUnknown;
};

#if defined(__SSE2__)
// Bit k set where byte k of the sixteen at `at` is `c`.
std::uint32_t TablereaderMask(const char* at, char c) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(c))));
}
#endif

// Counts `c` in the text, sixteen bytes at a time where the machine allows
// (each byte lane counts up to 255 matches before the lanes are summed).
std::size_t CountOf(const char* text, std::size_t size, char c) {
    std::size_t n = 0, at = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), wanted = _mm_set1_epi8(c);
    while (at + 16 <= size) {
        __m128i lanes = zero;
        for (int k = 0; k < 255 && at + 16 <= size; ++k, at += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
            lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(bytes, wanted));
        }
        const __m128i sums = _mm_sad_epu8(lanes, zero);
        n += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
             static_cast<std::size_t>(_mm_extract_epi16(sums, 4));
    }
#endif
    for (; at < size; ++at) n += text[at] == c ? 1 : 0;
    return n;
}

// The separators of one line, in order: sixteen bytes are classed at a time
// and the separators among them handed out one by one, so a cell costs no
// search of its own. The bytes of a block may be changed once classed.
class csLinebars {
public:
    csLinebars(const char* text, std::size_t begin, std::size_t end)
        : m_pText(text), m_iBase(begin), m_iEnd(end) {
        Load();
    }
    // The next separator, or the line's end.
    std::size_t Next() {
        while (m_iMask == 0) {
            m_iBase += kBlock;
            if (m_iBase >= m_iEnd) return m_iEnd;
            Load();
        }
        const std::size_t at = m_iBase + static_cast<std::size_t>(std::countr_zero(m_iMask));
        m_iMask &= m_iMask - 1;
        return at;
    }

private:
    static constexpr std::size_t kBlock = 16;
    void Load() {
        const std::size_t n = std::min(kBlock, m_iEnd - m_iBase);
#if defined(__SSE2__)
        if (n == kBlock) {
            m_iMask = TablereaderMask(m_pText + m_iBase, csTablereader::m_strSeparator);
            return;
        }
#endif
        m_iMask = 0;
        for (std::size_t k = 0; k < n; ++k)
            if (m_pText[m_iBase + k] == csTablereader::m_strSeparator) m_iMask |= std::uint32_t{1} << k;
    }
    const char* m_pText;
    std::size_t m_iBase, m_iEnd;
    std::uint32_t m_iMask = 0;
};

// The cell [begin, end) cleaned where it stands: quotes off both ends first,
// then every backslash out, wherever it is; a NUL goes after it.
std::string_view CleanInPlace(char* text, std::size_t begin, std::size_t end, bool backslashes) {
    while (begin < end && text[begin] == csTablereader::m_arrTrimChars) ++begin;
    while (end > begin && text[end - 1] == csTablereader::m_arrTrimChars) --end;
    if (backslashes) {
        std::size_t w = begin;
        for (std::size_t i = begin; i < end; ++i)
            if (text[i] != '\\') text[w++] = text[i];
        end = w;
    }
    text[end] = '\0';
    return {text + begin, end - begin};
}

}  // namespace

std::vector<std::string_view> csTablereader::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    csLinebreaks breaks(text.data(), text.size());
    std::size_t start = 0, end = 0, next = 0;
    while (breaks.Next(start, end, next)) {
        lines.push_back(text.substr(start, end - start));
        start = next;
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::vector<csTablerow> csTablereader::ReadPlainTable(std::string_view plain) {
    return ReadPlainTable(std::string(plain));
}

std::vector<csTablerow> csTablereader::ReadPlainTable(std::string&& plain) {
    std::vector<csTablerow> rows;
    Read(std::move(plain), &rows, nullptr);
    return rows;
}

void csTablereader::ReadPlainRows(std::string&& plain, const std::function<void(const csTablerow&)>& each) {
    Read(std::move(plain), nullptr, &each);
}

void csTablereader::Read(std::string&& plain, std::vector<csTablerow>* kept,
                         const std::function<void(const csTablerow&)>* each) {
    static std::atomic<std::uint64_t> s_lSerials{0};
    auto table = std::make_shared<csTabletext>();
    table->m_lSerial = ++s_lSerials;
    // The text stays where the table holds it: the cells point into it.
    table->m_strText = std::move(plain);
    char* const text = table->m_strText.data();
    const std::size_t size = table->m_strText.size();
    csLinebreaks breaks(text, size);

    std::size_t start = 0, end = 0, next = 0;
    if (!breaks.Next(start, end, next)) return;  // a header alone
    // The column names stand as they are, trimmed of nothing.
    for (std::size_t at = start;;) {
        const void* bar = std::memchr(text + at, m_strSeparator, end - at);
        const std::size_t stop = bar ? static_cast<std::size_t>(static_cast<const char*>(bar) - text) : end;
        table->m_Names.emplace_back(text + at, stop - at);
        if (!bar) break;
        at = stop + 1;
    }
    const auto columns = static_cast<std::uint32_t>(table->m_Names.size());
    table->m_Earlier.assign(columns, kNone);
    table->m_Later.assign(columns, kNone);
    for (std::uint32_t j = 0; j < columns; ++j) {
        const std::string_view name = table->m_Names[j];
        if (name.empty()) continue;
        const auto [it, first] = table->m_Columns.try_emplace(name, j);
        if (!first) {
            table->m_Earlier[j] = it->second;
            table->m_Later[it->second] = j;
            it->second = j;
        }
    }
    text[end] = '\0';

    // a guess for the room to make: CR alone is rare
    const std::size_t lines = 1 + CountOf(text + next, size - next, '\n');
    if (kept) kept->reserve(lines);
    table->m_Cells.reserve(kept ? lines * columns : columns);
    // Where the next backslash stands (size: none), kept while it is ahead:
    // most tables have none, and a line learns whether it has one without a search.
    std::size_t backslash = next;
    const auto findBackslash = [&](std::size_t from) {
        const void* at = std::memchr(text + from, '\\', size - from);
        backslash = at ? static_cast<std::size_t>(static_cast<const char*>(at) - text) : size;
    };
    findBackslash(next);
    for (bool more = true; more;) {
        start = next;
        more = breaks.Next(start, end, next);
        if (!more) end = size;
        if (end == start || text[start] == m_strSeparator) continue;  // an empty first cell
        if (backslash < start) findBackslash(start);
        const bool backslashes = backslash < end;
        if (!kept) table->m_Cells.clear();
        const auto first = static_cast<std::uint32_t>(table->m_Cells.size());
        std::uint32_t count = 0;
        csLinebars bars(text, start, end);
        for (std::size_t at = start;;) {
            const std::size_t stop = bars.Next();
            table->m_Cells.push_back(csTablecell(CleanInPlace(text, at, stop, backslashes)));
            if (++count == columns || stop == end) break;
            at = stop + 1;
        }
        if (kept)
            kept->push_back(csTablerow(table, first, count));
        else
            (*each)(csTablerow(table, first, count));
    }
}

bool csTablereader::TryReadCryptTable(std::string_view name, const eng::TextAsset* asset,
                                      std::vector<csTablerow>& rows, std::string* error) {
    rows.clear();
    if (!asset) {
        if (error) *error = "table '" + std::string(name) + "': no such asset";
        return false;
    }
    std::string plain;
    if (!csAESCrypto::TryAESDecrypt128(asset->text(), plain, error, name)) return false;
    rows = ReadPlainTable(std::move(plain));
    return true;
}

std::vector<csTablerow> csTablereader::ReadCryptTable(std::string_view name, const eng::TextAsset* asset) {
    std::vector<csTablerow> rows;
    std::string error;
    if (!TryReadCryptTable(name, asset, rows, &error)) throw csTableError(error);
    return rows;
}
