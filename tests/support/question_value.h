// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The value of a question text such as "3X(12+17)=", worked out the usual way: brackets first, then X and /,
// then + and -, each left to right. Plain C++ (no Qt), so the engine's tests use it as the windows' do.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace mathdrill::testing {

class QuestionValue {
public:
    explicit QuestionValue(std::string_view text) : text_(text) {}

    // The value, decimals allowed; nothing when the text is not a question ending in "=".
    std::optional<double> value() {
        pos_ = 0;
        whole_ = true;
        if (text_.empty() || text_.back() != '=') return std::nullopt;
        const auto v = sum();
        if (!v || pos_ != text_.size() - 1) return std::nullopt;
        return v;
    }

    // The value in whole numbers: nothing also when a number has a decimal point or a division leaves a
    // remainder.
    std::optional<std::int64_t> wholeValue() {
        const auto v = value();
        if (!v || !whole_) return std::nullopt;
        return static_cast<std::int64_t>(*v);
    }

private:
    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    std::optional<double> sum() {
        auto left = product();
        while (left && (peek() == '+' || peek() == '-')) {
            const char op = text_[pos_++];
            const auto right = product();
            if (!right) return std::nullopt;
            left = op == '+' ? *left + *right : *left - *right;
        }
        return left;
    }

    std::optional<double> product() {
        auto left = factor();
        while (left && (peek() == 'X' || peek() == '/')) {
            const char op = text_[pos_++];
            const auto right = factor();
            if (!right) return std::nullopt;
            if (op == 'X') {
                left = *left * *right;
            } else {
                if (*right == 0) return std::nullopt;
                if (std::fmod(*left, *right) != 0) whole_ = false;  // a division that leaves a remainder
                left = *left / *right;
            }
        }
        return left;
    }

    std::optional<double> factor() {
        if (peek() == '(') {
            ++pos_;
            const auto inner = sum();
            if (!inner || peek() != ')') return std::nullopt;
            ++pos_;
            return inner;
        }
        // Read digit by digit: a C library reading would follow the locale's decimal point.
        double v = 0;
        double place = 0;  // 0 before the decimal point, then the place of the next digit
        bool digits = false;
        while ((peek() >= '0' && peek() <= '9') || (peek() == '.' && place == 0)) {
            const char c = text_[pos_++];
            if (c == '.') {
                place = 0.1;
                whole_ = false;
                continue;
            }
            digits = true;
            if (place == 0) {
                v = v * 10 + (c - '0');
            } else {
                v += (c - '0') * place;
                place /= 10;
            }
        }
        if (!digits) return std::nullopt;
        return v;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    bool whole_ = true;
};

}  // namespace mathdrill::testing
