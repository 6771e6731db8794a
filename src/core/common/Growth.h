// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

namespace carvolin {

// One control of a page: where the page's design puts it, and whether it
// takes a share of the room the page has past its designed size (a grid or
// a list, which then shows more rows).
struct GrowingPlace {
    QRect designed;
    bool grows = false;
};

// Where each control goes on a page of size `now` designed at `designed`.
// The extra height goes to the growing controls, shared in proportion to
// their designed heights where they stand one above another, and so does the
// extra width; a control below a growing one moves down with its lower edge,
// one right of it moves right with its right edge. A control under or over
// a growing one keeps its place against the growing one's middle (the one
// above it first), so the controls below a grid stay together, centred under
// it as designed; one beside a growing one stays level with its top and
// never comes to lie over it. A page
// with nothing that grows keeps its controls together in the middle. At the
// designed size, or smaller, every control stays exactly where it is.
QList<QRect> GrownPlaces(QSize designed, QSize now, const QList<GrowingPlace>& places);

} // namespace carvolin
