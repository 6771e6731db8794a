// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProjectPhoto.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace carvolin {

std::optional<PreparedPhoto> PreparePhoto(const QByteArray& fileBytes, const QString& fileName,
                                          QString* refusal)
{
    const QString name = QFileInfo(fileName).fileName();
    auto refuse = [&](const QString& why) -> std::optional<PreparedPhoto> {
        if (refusal)
            *refusal = why;
        return std::nullopt;
    };
    QBuffer buffer;
    buffer.setData(fileBytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // the content decides, never the name: a text file called .jpg is no photo
    reader.setDecideFormatFromContent(true);
    const QString format = QString::fromLatin1(reader.format());
    if (format != u"png" && format != u"jpeg")
        return refuse(QCoreApplication::translate(
                          "ProjectPhoto", "The File %1 Is Not A PNG Or JPEG Picture, So It Was Not Added")
                          .arg(name));
    // a camera that was held on its side says so; the photo is kept upright
    reader.setAutoTransform(true);
    const QImage read = reader.read();
    if (read.isNull())
        return refuse(QCoreApplication::translate("ProjectPhoto",
                                                  "The Picture %1 Cannot Be Read (%2), So It Was Not Added")
                          .arg(name, reader.errorString()));

    QSize size = read.size();
    if (std::max(size.width(), size.height()) > LongestPhotoSide)
        size.scale(LongestPhotoSide, LongestPhotoSide, Qt::KeepAspectRatio);
    // Painted onto a new image, the photo brings only its pixels: not the
    // texts, the colour profile or anything else the reader kept of the file.
    const bool alpha = format == u"png" && read.hasAlphaChannel();
    QImage clean(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    clean.fill(alpha ? Qt::transparent : Qt::white);
    {
        QPainter painter(&clean);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), size), read);
    }

    PreparedPhoto photo;
    photo.Format = format;
    photo.Size = size;
    QBuffer out(&photo.Data);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, format.toLatin1());
    if (format == u"jpeg")
        writer.setQuality(90);
    if (!writer.write(clean))
        return refuse(
            QCoreApplication::translate(
                "ProjectPhoto", "The Picture %1 Could Not Be Made Ready To Keep (%2), So It Was Not Added")
                .arg(name, writer.errorString()));
    photo.Digest =
        QString::fromLatin1(QCryptographicHash::hash(photo.Data, QCryptographicHash::Sha256).toHex());
    return photo;
}

QImage StoredPhoto::Image() const
{
    return QImage::fromData(Photo.Data, Photo.Format.toLatin1().constData());
}

} // namespace carvolin
