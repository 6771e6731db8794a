// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace carvolin {

// Makes room for every caption of a page laid out by hand that is too long
// for the place the design gives it, as a caption in another language may
// be: a label, check box or button first takes free room beside it on its
// own row (a label on the side its alignment leaves open), then a label or
// button free room above and below it, and only where there is none its
// font is made smaller, down to three quarters of its size. A caption that
// fits is left exactly where it is, so the English pages never move. It
// never grows over another control or out of its parent, and looks into
// frames and group boxes too. Called again after captions change.
void FitCaptions(QWidget* container);
// The same after a caption of a page has changed, once the page has been
// fitted whole (a page being made has not all its controls yet, and a
// caption fitted then could take the room of a box still to come).
void RefitCaptions(QWidget* container);

} // namespace carvolin
