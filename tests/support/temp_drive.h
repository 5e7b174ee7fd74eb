// A fresh host folder mounted as drive C: for the length of a test.
#pragma once

#include "win32sim/temporary_drive.h"

namespace qvtest {

using TempDrive = win32sim::TemporaryDrive;

}  // namespace qvtest
