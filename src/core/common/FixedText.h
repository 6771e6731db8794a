// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace carvolin {

// A text field of exactly N characters: storing a shorter text pads it with
// blanks on the right, storing a longer one keeps its first N characters,
// and reading gives all N characters, trailing blanks included.
template <int N>
class FixedText final {
public:
    FixedText() : m_text(N, u' ') {}
    FixedText(const QString& text) { Set(text); } // NOLINT: stores like an assignment

    FixedText& operator=(const QString& text)
    {
        Set(text);
        return *this;
    }

    void Set(const QString& text)
    {
        m_text = text.left(N);
        if (m_text.size() < N)
            m_text.append(QString(N - m_text.size(), u' '));
    }

    void Clear() { m_text = QString(N, u' '); }

    const QString& Text() const { return m_text; }
    operator const QString&() const { return m_text; } // NOLINT: reads all N characters

    bool operator==(const FixedText& other) const = default;

private:
    QString m_text;
};

using Text30 = FixedText<30>;

} // namespace carvolin
