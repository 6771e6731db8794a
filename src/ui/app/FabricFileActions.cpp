#include "app/MainFrame.h"

namespace carvolin {

bool MainFrame::SaveFabricData()
{
    return true;
}

void MainFrame::ReadFabricData() {}

} // namespace carvolin
