// Shared pieces of the table records: field types and the JSON reader hook.
// Record headers include only this; the JSON library itself stays in .cpp files.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A nested record that may be absent and may hold its own type (a shot that
// spawns shots). Copies are deep, so a copied record graph shares nothing.
template <class T>
class jsBox {
public:
    jsBox() = default;
    jsBox(const T& v) : p_(std::make_unique<T>(v)) {}
    jsBox(const jsBox& o) : p_(o.p_ ? std::make_unique<T>(*o.p_) : nullptr) {}
    jsBox(jsBox&&) noexcept = default;
    jsBox& operator=(const jsBox& o) {
        if (this != &o) p_ = o.p_ ? std::make_unique<T>(*o.p_) : nullptr;
        return *this;
    }
    jsBox& operator=(jsBox&&) noexcept = default;

    bool has_value() const { return p_ != nullptr; }
    explicit operator bool() const { return has_value(); }
    T& emplace() {
        p_ = std::make_unique<T>();
        return *p_;
    }
    void reset() { p_.reset(); }
    T& operator*() { return *p_; }
    const T& operator*() const { return *p_; }
    T* operator->() { return p_.get(); }
    const T* operator->() const { return p_.get(); }

private:
    std::unique_ptr<T> p_;
};

// A record's text as it reads: a view that ends in a NUL (c_str() is safe),
// good while the record it came from lives and is not changed.
class jsTextView : public std::string_view {
public:
    constexpr jsTextView() : std::string_view("") {}
    constexpr explicit jsTextView(std::string_view text) : std::string_view(text) {}

    const char* c_str() const { return data(); }
    std::string str() const { return std::string(data(), size()); }
    operator std::string() const { return str(); }
    // As a string's: a copy.
    std::string substr(size_type at = 0, size_type n = npos) const {
        return std::string(std::string_view::substr(at, n));
    }

    friend std::string operator+(std::string a, jsTextView b) { return a.append(b); }
    friend std::string operator+(const char* a, jsTextView b) { return std::string(a).append(b); }
    friend std::string operator+(jsTextView a, std::string_view b) { return a.str().append(b); }
};

// A text field of a record that may be absent, in 16 bytes (an optional
// string takes 40): up to 14 bytes stand inside it, a longer text in one
// block of its own. Tables hold hundreds of thousands of these, most of them
// short or empty, and a client's first load pays for every page they take.
// Reads like an optional string whose value is a jsTextView.
class jsText {
public:
    jsText() noexcept { m_b[kTag] = kAbsent; }
    jsText(std::nullopt_t) noexcept : jsText() {}
    jsText(std::string_view text) { Set(text); }
    jsText(const std::string& text) { Set(text); }
    jsText(const char* text) { Set(text); }
    jsText(const std::optional<std::string>& text) {
        if (text)
            Set(*text);
        else
            m_b[kTag] = kAbsent;
    }
    jsText(const jsText& o) {
        if (o.OnHeap())
            Set(*o);
        else
            std::memcpy(m_b, o.m_b, sizeof m_b);
    }
    jsText(jsText&& o) noexcept {
        std::memcpy(m_b, o.m_b, sizeof m_b);
        o.m_b[kTag] = kAbsent;
    }
    jsText& operator=(const jsText& o) {
        if (this != &o) {
            jsText copy(o);
            swap(copy);
        }
        return *this;
    }
    jsText& operator=(jsText&& o) noexcept {
        if (this != &o) {
            Free();
            std::memcpy(m_b, o.m_b, sizeof m_b);
            o.m_b[kTag] = kAbsent;
        }
        return *this;
    }
    jsText& operator=(std::nullopt_t) noexcept {
        reset();
        return *this;
    }
    ~jsText() { Free(); }

    void swap(jsText& o) noexcept {
        unsigned char t[sizeof m_b];
        std::memcpy(t, m_b, sizeof m_b);
        std::memcpy(m_b, o.m_b, sizeof m_b);
        std::memcpy(o.m_b, t, sizeof m_b);
    }

    bool has_value() const noexcept { return m_b[kTag] != kAbsent; }
    explicit operator bool() const noexcept { return has_value(); }

    // The text; an absent one reads as empty.
    jsTextView operator*() const noexcept {
        if (OnHeap()) return jsTextView(std::string_view(HeapData(), HeapSize()));
        if (!has_value()) return jsTextView();
        return jsTextView(std::string_view(reinterpret_cast<const char*>(m_b), m_b[kTag]));
    }
    struct Arrow {
        jsTextView view;
        const jsTextView* operator->() const noexcept { return &view; }
    };
    Arrow operator->() const noexcept { return Arrow{**this}; }
    jsTextView value() const {
        if (!has_value()) throw std::bad_optional_access();
        return **this;
    }
    std::string value_or(std::string_view fallback) const {
        return has_value() ? (**this).str() : std::string(fallback);
    }

    void reset() noexcept {
        Free();
        m_b[kTag] = kAbsent;
    }
    jsTextView emplace(std::string_view text = {}) {
        jsText made(text);
        swap(made);
        return **this;
    }

    friend bool operator==(const jsText& a, const jsText& b) noexcept {
        return a.has_value() == b.has_value() && *a == *b;
    }
    friend bool operator==(const jsText& a, std::nullopt_t) noexcept { return !a.has_value(); }
    friend bool operator==(const jsText& a, std::string_view b) noexcept { return a.has_value() && *a == b; }
    friend bool operator==(const jsText& a, const std::string& b) noexcept {
        return a == std::string_view(b);
    }
    friend bool operator==(const jsText& a, const char* b) noexcept { return a == std::string_view(b); }

private:
    static constexpr std::size_t kTag = 15;     // length inside, or one of the marks below
    static constexpr std::size_t kInside = 14;  // with its NUL, short of the tag
    static constexpr unsigned char kHeap = 0xFE, kAbsent = 0xFF;

    bool OnHeap() const noexcept { return m_b[kTag] == kHeap; }
    const char* HeapData() const noexcept {
        const char* p;
        std::memcpy(&p, m_b, sizeof p);
        return p;
    }
    std::uint32_t HeapSize() const noexcept {
        std::uint32_t n;
        std::memcpy(&n, m_b + sizeof(char*), sizeof n);
        return n;
    }
    void Set(std::string_view text) {
        if (text.size() <= kInside) {
            std::memcpy(m_b, text.data(), text.size());
            m_b[text.size()] = 0;
            m_b[kTag] = static_cast<unsigned char>(text.size());
            return;
        }
        if (text.size() >= UINT32_MAX) throw std::length_error("a record's text is too long");
        char* p = new char[text.size() + 1];
        std::memcpy(p, text.data(), text.size());
        p[text.size()] = 0;
        const auto n = static_cast<std::uint32_t>(text.size());
        std::memcpy(m_b, &p, sizeof p);
        std::memcpy(m_b + sizeof p, &n, sizeof n);
        m_b[kTag] = kHeap;
    }
    void Free() noexcept {
        if (OnHeap()) delete[] HeapData();
    }

    alignas(8) unsigned char m_b[16];
};
static_assert(sizeof(jsText) == 16);
