#pragma once

// Every key the client keeps in the device preference store (eng::PlayerPrefs), with the type
// its value is stored as. A default belongs to each read, not to the key: the same key is read
// with different defaults by different screens, so none is fixed here.
//
// Booleans are stored as the integer 1 or 0 and read with GetBool or GetInt alike. Per-user keys
// are the decimal user number followed by the suffix; numbered keys append a decimal number;
// dated keys append the UTC date as yyyyMMdd. The battle resume snapshot keys live with the
// snapshot code.

#include <cstdint>
#include <string>
#include <string_view>

namespace csPrefkeys {

enum class Type { Int, Int64, Float, Double, Bool, Text };

struct Key {
    std::string_view text;
    Type type;
};

// ---- device settings ----
inline constexpr Key EFFECTVOLUME{"EFFECTVOLUME", Type::Float};  // 0 to 1
inline constexpr Key BGMVOLUME{"BGMVOLUME", Type::Float};        // 0 to 1
inline constexpr Key ISVIEWOPERATOR{"ISVIEWOPERATOR", Type::Bool};
inline constexpr Key ISVIEWUI{"ISVIEWUI", Type::Bool};
inline constexpr Key ISYAGANPUSH{"ISYAGANPUSH", Type::Bool};
inline constexpr Key ISCAMERASHOCK{"ISCAMERASHOCK", Type::Bool};
inline constexpr Key ISVIBRATION{"ISVIBRATION", Type::Bool};
inline constexpr Key ISDPADPOS{"ISDPADPOS", Type::Bool};
inline constexpr Key DPADPOSX{"DPADPOSX", Type::Float};
inline constexpr Key DPADPOSY{"DPADPOSY", Type::Float};
inline constexpr Key ISNOSHOWBALLOONINGAME{"ISNOSHOWBALLOONINGAME", Type::Bool};
inline constexpr Key DAMAGEFONTSIZE{"DAMAGEFONTSIZE", Type::Int};
inline constexpr Key LANGUAGE{"LANGUAGE", Type::Int};  // 0 none chosen, 1 Arabic, 2 English
inline constexpr Key AUTOALIMPOPUP{"AUTOALIMPOPUP", Type::Bool};
inline constexpr Key StoreReview{"StoreReview", Type::Int};
inline constexpr Key LASTCHATINDEX{"LASTCHATINDEX", Type::Int};
inline constexpr Key GONGJILASTTIME{"GONGJILASTTIME", Type::Text};  // a 64-bit number as text
inline constexpr Key GONGJIPOPUPDATE{"GONGJIPOPUPDATE", Type::Int};
inline constexpr Key ADVERPOPUPDATE{"ADVERPOPUPDATE", Type::Int};
inline constexpr Key ATTENDANCEDATE{"ATTENDANCEDATE", Type::Int};
inline constexpr Key ESSENCELASTDAY{"ESSENCELASTDAY", Type::Int};
inline constexpr Key ISVIEWMOSING{"ISVIEWMOSING", Type::Int};
inline constexpr Key HEALINGOPERATORS{"HEALINGOPERATORS", Type::Text};
inline constexpr Key FIREBASETOKEN{"FIREBASETOKEN", Type::Text};
inline constexpr Key EXTRASTOREADVERTIME{"EXTRASTOREADVERTIME", Type::Int64};  // yyyyMMddHHmmss
inline constexpr Key GACHYAADVERTIME{"GACHYAADVERTIME", Type::Int64};
inline constexpr Key HEARTPLUSADVERTIME{"HEARTPLUSADVERTIME", Type::Int64};
inline constexpr Key MISSIONPLAYCOUNT{"MISSIONPLAYCOUNT", Type::Int};
inline constexpr Key TOTALAP{"TOTALAP", Type::Int};
inline constexpr Key RECVRATE1{"RECVRATE1", Type::Int};
inline constexpr Key RECVRATE2{"RECVRATE2", Type::Int};
// Numbered by active skill n.
inline constexpr Key ACTIVE_REMAINCOOLTIME{"ACTIVE.REMAINCOOLTIME", Type::Float};
inline constexpr Key ACTIVE_TOTALCOOLTIME{"ACTIVE.TOTALCOOLTIME", Type::Float};
// Followed by operator number, "_" and skin number.
inline constexpr Key SPINE_TRANSFORM{"SPINE.TRANSFORM.", Type::Int};
// Numbered by selectable gacha n.
inline constexpr Key GACHYA_OPERATORSELECT{"GACHYA.OPERATORSELECT.", Type::Int};

// ---- account and server ----
inline constexpr Key USERID{"USERID", Type::Text};           // the guest identifier: never logged
inline constexpr Key ACCOUNTTYPE{"ACCOUNTTYPE", Type::Int};  // 0 none, 1 guest, 2 games services
inline constexpr Key ISFIRSTAPP{"ISFIRSTAPP", Type::Bool};
inline constexpr Key MYSERVERINDEX{"MYSERVERINDEX", Type::Int};
inline constexpr Key TUTORIALSTART{"TUTORIALSTART", Type::Bool};

// ---- per user (user number in front) ----
inline constexpr Key TUTORIALINDEX{"_TUTORIALINDEX", Type::Int};
inline constexpr Key ISAUTOMODE{"_ISAUTOMODE", Type::Int};  // absent = off
inline constexpr Key ISLOOPPLAY{"_ISLOOPPLAY", Type::Int};
inline constexpr Key ISSPEEDUP{"_ISSPEEDUP", Type::Int};
inline constexpr Key MYTEAMINDEX{".MYTEAMINDEX", Type::Int};
inline constexpr Key USER_TUTOEX{"TUTOEX", Type::Int};  // user number + "TUTOEX" + group base
inline constexpr Key ISOPERATORCARD{"_ISOPERATORCARD", Type::Int};
inline constexpr Key ISOPERATORCARD_CUT{"_ISOPERATORCARD_CUT", Type::Int};
inline constexpr Key ISSPACESHIPCARD{"_ISSPACESHIPCARD", Type::Int};
inline constexpr Key ISSPACESHIPCARD_RANKA{"_ISSPACESHIPCARD_RANKA", Type::Int};
inline constexpr Key ISSPACESHIPCARD_RANKB{"_ISSPACESHIPCARD_RANKB", Type::Int};
inline constexpr Key ISSPACESHIPCARD_RANKS{"_ISSPACESHIPCARD_RANKS", Type::Int};
// Numbered by abyss season s.
inline constexpr Key ABYSSTIERINDEX{"ABYSSTIERINDEX", Type::Int};
inline constexpr Key ABYSSTIERRANK{"ABYSSTIERRANK", Type::Int};
inline constexpr Key ABYSSTIERPERCENTILE{"ABYSSTIERPERCENTILE", Type::Float};
inline constexpr Key ABYSSREWARDVIEW{"ABYSSREWARDVIEW", Type::Int};

// ---- global numbered keys ----
inline constexpr Key TUTOEX{"TUTOEX", Type::Int};  // + group base; g x 1,000,000 marks group g done
inline constexpr Key OPERATORINDEX{"OPERATORINDEX", Type::Int};
inline constexpr Key PARTSINDEX{"PARTSINDEX", Type::Int};
inline constexpr Key STRIKERINDEX{"STRIKERINDEX", Type::Int};
inline constexpr Key ITEMINDEX{"ITEMINDEX", Type::Int};
inline constexpr Key LASTMISSIONADVER{"LASTMISSIONADVER", Type::Int};  // + date
inline constexpr Key EXPLOREADVER{"EXPLOREADVER", Type::Int};          // + date
// The premium reminder: premium start time + "_" + days left, or this prefix before it.
inline constexpr Key STRIKERPREMIUM{"STRIKERPREMIUM", Type::Int};

// The key text followed by a decimal number ("TUTOEX" + 1100000).
inline std::string Numbered(const Key& key, int64_t n) {
    std::string s(key.text);
    s += std::to_string(n);
    return s;
}

// The decimal user number followed by a per-user key ("42_ISAUTOMODE").
inline std::string PerUser(int32_t userindex, const Key& key) {
    std::string s = std::to_string(userindex);
    s += key.text;
    return s;
}

// A per-user numbered key ("42TUTOEX2500000", "42ABYSSTIERRANK7").
inline std::string PerUser(int32_t userindex, const Key& key, int64_t n) {
    std::string s = PerUser(userindex, key);
    s += std::to_string(n);
    return s;
}

}  // namespace csPrefkeys
