// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/ProjectPhoto.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace carvolin;

namespace {

QByteArray Encode(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.write(image);
    return bytes;
}

void Put16(QByteArray& b, int v)
{
    b.append(char((v >> 8) & 0xff));
    b.append(char(v & 0xff));
}

void Put32(QByteArray& b, uint32_t v)
{
    Put16(b, int(v >> 16));
    Put16(b, int(v & 0xffff));
}

// An Exif block as a phone writes it (big-endian TIFF): the orientation
// (6: the camera was turned a quarter to the right) and a GPS directory
// with the latitude 51 deg 30' 12.34" N.
QByteArray ExifWithLocation()
{
    QByteArray tiff("MM\0\x2a", 4);
    Put32(tiff, 8); // the first directory follows the header
    // directory 0 at 8: two entries, then the offset of the next (none)
    Put16(tiff, 2);
    Put16(tiff, 0x0112); // Orientation, SHORT, 1, value 6
    Put16(tiff, 3);
    Put32(tiff, 1);
    Put16(tiff, 6);
    Put16(tiff, 0);
    Put16(tiff, 0x8825); // the GPS directory, LONG, 1, at 38
    Put16(tiff, 4);
    Put32(tiff, 1);
    Put32(tiff, 38);
    Put32(tiff, 0);
    // the GPS directory at 38: LatitudeRef "N", Latitude three rationals at 68
    Put16(tiff, 2);
    Put16(tiff, 0x0001);
    Put16(tiff, 2);
    Put32(tiff, 2);
    tiff.append("N\0\0\0", 4);
    Put16(tiff, 0x0002);
    Put16(tiff, 5);
    Put32(tiff, 3);
    Put32(tiff, 68);
    Put32(tiff, 0);
    for (uint32_t v : {51u, 1u, 30u, 1u, 1234u, 100u})
        Put32(tiff, v);
    EXPECT_EQ(tiff.size(), 92);
    QByteArray segment("\xff\xe1", 2);
    Put16(segment, int(2 + 6 + tiff.size()));
    segment.append("Exif\0\0", 6);
    segment.append(tiff);
    return segment;
}

// The markers of a JPEG's segments up to the image data.
QList<int> JpegMarkers(const QByteArray& jpeg)
{
    QList<int> markers;
    int at = 2;
    while (at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xff) {
        const int marker = uchar(jpeg[at + 1]);
        markers << marker;
        if (marker == 0xda)
            break;
        at += 2 + ((uchar(jpeg[at + 2]) << 8) | uchar(jpeg[at + 3]));
    }
    return markers;
}

TEST(ProjectPhotoTest, AJpegKeepsItsPixelsAndLosesItsLocationAndComments)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 30));
    picture.setText("Description", "Taken in the garden shed");
    QByteArray jpeg = Encode(picture, "jpeg");
    jpeg.insert(2, ExifWithLocation());
    const QByteArray latitude = ExifWithLocation().right(24);
    ASSERT_TRUE(JpegMarkers(jpeg).contains(0xe1)) << "the test's photo carries Exif";
    ASSERT_TRUE(JpegMarkers(jpeg).contains(0xfe)) << "and a comment";

    QString refusal;
    const std::optional<PreparedPhoto> photo = PreparePhoto(jpeg, "/photos/IMG_2041.JPG", &refusal);
    ASSERT_TRUE(photo) << refusal.toStdString();
    EXPECT_EQ(photo->Format, "jpeg");
    // the orientation was read and applied, so the Exif block was seen
    EXPECT_EQ(photo->Size, QSize(20, 40));
    const QList<int> markers = JpegMarkers(photo->Data);
    for (int m : markers) {
        EXPECT_FALSE(m >= 0xe1 && m <= 0xef) << "an application segment survived: " << m;
        EXPECT_NE(m, 0xfe) << "a comment survived";
    }
    EXPECT_FALSE(photo->Data.contains("Exif"));
    EXPECT_FALSE(photo->Data.contains(latitude));
    EXPECT_FALSE(photo->Data.contains("garden shed"));
    const QImage back = QImage::fromData(photo->Data);
    ASSERT_FALSE(back.isNull());
    EXPECT_NEAR(qRed(back.pixel(10, 20)), 200, 8);
}

TEST(ProjectPhotoTest, APngLosesItsTextsAndALargePhotoIsScaled)
{
    QImage picture(4000, 3000, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    picture.setText("Location", "52.1 N 4.3 E");
    const std::optional<PreparedPhoto> photo = PreparePhoto(Encode(picture, "png"), "big.png", nullptr);
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->Format, "png");
    EXPECT_EQ(photo->Size, QSize(1600, 1200));
    EXPECT_FALSE(photo->Data.contains("52.1 N"));
    EXPECT_EQ(QImage::fromData(photo->Data).size(), QSize(1600, 1200));
    // the same picture again is the same stored picture
    EXPECT_EQ(PreparePhoto(Encode(picture, "png"), "copy.png", nullptr)->Digest, photo->Digest);
}

TEST(ProjectPhotoTest, WhatIsNotAPngOrJpegIsRefusedByName)
{
    QString refusal;
    EXPECT_FALSE(PreparePhoto("just some notes", "/home/w/notes.jpg", &refusal));
    EXPECT_EQ(refusal, "The File notes.jpg Is Not A PNG Or JPEG Picture, So It Was Not Added");
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    EXPECT_FALSE(PreparePhoto(Encode(picture, "bmp"), "scan.bmp", &refusal));
    EXPECT_EQ(refusal, "The File scan.bmp Is Not A PNG Or JPEG Picture, So It Was Not Added");
    // a JPEG cut short is a picture that cannot be read
    const QByteArray cut = Encode(picture, "jpeg").left(30);
    EXPECT_FALSE(PreparePhoto(cut, "cut.jpg", &refusal));
    EXPECT_TRUE(refusal.startsWith("The Picture cut.jpg Cannot Be Read")) << refusal.toStdString();
}

} // namespace
