// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <algorithm>

namespace carvolin {

// A text field of exactly N characters: storing a shorter text pads it with
// blanks on the right, storing a longer one keeps its first N characters,
// and reading gives all N characters, trailing blanks included.
template <int N> class FixedText final {
public:
    FixedText() : m_text(N, u' ') {}
    FixedText(const QString& text) { Set(text); } // NOLINT: stores like an assignment

    FixedText& operator=(const QString& text)
    {
        Set(text);
        return *this;
    }

    void Set(const QString& text) { Set(QStringView(text)); }

    // Writes over the field's own characters, so storing into a field that
    // is not shared makes no new string.
    void Set(QStringView text)
    {
        const qsizetype keep = std::min<qsizetype>(text.size(), N);
        if (m_text.size() != N)
            m_text.resize(N);
        QChar* out = m_text.data();
        if (out != text.data())
            std::copy_n(text.data(), keep, out);
        std::fill(out + keep, out + N, QChar(u' '));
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
