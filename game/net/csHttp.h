#pragma once

#include <string>
#include <string_view>

// Web-request helper; for now only the digest the requests sign with.
class csHttp {
public:
    // The built-in hash key (a build setting).
    static const std::string m_strHashkey;

    // MD5 of the text's UTF-8 bytes as 32 lower-case hexadecimal digits.
    static std::string Md5Sum(std::string_view utf8);
};
