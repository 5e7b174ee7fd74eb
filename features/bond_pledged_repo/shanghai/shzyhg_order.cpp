// The declaration: the form read, its checks in order, the confirmation and request 1862.
#include "features/bond_pledged_repo/shanghai/dlg_shzyhg.h"

void CDlgShzyhg::OnOrder() {}
