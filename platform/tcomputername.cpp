/*
 * Gives this computer's host name in capitals, whatever case the system reports.
 */
#include "tcomputername.h"

#include <QSysInfo>

namespace TComputerName {

QString name()
{
    return QSysInfo::machineHostName().toUpper();
}

} // namespace TComputerName
