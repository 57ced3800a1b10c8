#pragma once
// The name of this computer, as the lock files record it.
#include <QString>

namespace TComputerName {
QString name();
}
