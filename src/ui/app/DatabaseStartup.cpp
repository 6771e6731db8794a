#include "app/MainFrame.h"

namespace carvolin {

void MainFrame::LocateYarnDatabase() {}

} // namespace carvolin
