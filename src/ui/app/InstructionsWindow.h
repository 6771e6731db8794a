#pragma once

#include <QWidget>

namespace carvolin {

// Webber: the user's guide in a window of its own beside the frame.
class InstructionsWindow final : public QWidget {
    Q_OBJECT
public:
    explicit InstructionsWindow(const QString& guidePath, QWidget* parent = nullptr);
};

} // namespace carvolin
