// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>

namespace carvolin {

// A photo is kept at a size that shows the cloth well on any screen and in
// a printed sheet without making the yarn database heavy.
inline constexpr int LongestPhotoSide = 1600;

// A photo made ready to store: only its pixels, scaled down to
// LongestPhotoSide when larger and encoded afresh, so nothing of the file
// it came from survives (no camera data, no place it was taken).
struct PreparedPhoto {
    QByteArray Data;
    QString Format; // "png" or "jpeg", as it came
    QSize Size;
    QString Digest; // of Data, so one picture is stored once
};

// Reads a PNG or a JPEG (turned upright as the camera said); refuses with a
// sentence naming the file anything else or a picture that cannot be read.
std::optional<PreparedPhoto> PreparePhoto(const QByteArray& fileBytes, const QString& fileName,
                                          QString* refusal);

// A photo as the database keeps it.
struct StoredPhoto {
    int64_t Id = 0;
    int64_t ProjectId = 0;
    PreparedPhoto Photo;

    QImage Image() const;
};

} // namespace carvolin
