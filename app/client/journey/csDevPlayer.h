#pragma once
// What the development server's player holds, read from its "GET /dev/player" (JSON in the
// fixtures' own format and keys), so that the journey compares what a screen shows with what the
// server keeps. Sections kept by the fixture file they come from ({"player": {...}, "mails": {...}})
// read as one: their keys are looked up as if at the top.
//
//   csDevPlayer dev;
//   if (!dev.Fetch("http://127.0.0.1:PORT/dev/player", why)) ...
//   dev.Number("GOLD");                              // 12000
//   dev.Number("MAILS[UNIQINDEX=3].CHECK");          // an array's element by one of its keys
//   dev.Number("QUESTS.QUESTS1[QUESTINDEX=2].RECVED");
//   dev.ItemCount(1001);                             // 0 when none is held
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class csDevPlayer {
public:
    csDevPlayer();
    ~csDevPlayer();
    csDevPlayer(csDevPlayer&&) noexcept;
    csDevPlayer& operator=(csDevPlayer&&) noexcept;

    // False, with why, when nothing readable came (the player read before stays).
    bool Fetch(const std::string& url, std::string& why);
    bool Parse(std::string_view json, std::string& why);
    bool Read() const { return m_Doc != nullptr; }
    // The HTTP status of the last fetch (0 when no reply came).
    long LastStatus() const { return m_lStatus; }

    // A number (a boolean as 0 or 1) at a path; none when the path leads nowhere or to another kind.
    std::optional<int64_t> Number(std::string_view path) const;
    std::optional<std::string> Text(std::string_view path) const;
    // A number of either kind (an option's value, 4.5) at a path.
    std::optional<double> Real(std::string_view path) const;
    // The count of an item the player holds ("ITEMS"), 0 when none.
    int64_t ItemCount(int32_t itemindex) const;

private:
    struct Doc;
    std::unique_ptr<Doc> m_Doc;
    long m_lStatus = 0;
};
