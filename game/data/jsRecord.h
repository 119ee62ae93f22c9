// Shared pieces of the table records: field types and the JSON reader hook.
// Record headers include only this; the JSON library itself stays in .cpp files.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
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
