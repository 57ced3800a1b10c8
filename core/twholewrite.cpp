/*
 * Writes a whole block by repeating device writes.
 */
#include "twholewrite.h"

#include <QIODevice>

namespace TWholeWrite {

bool write(QIODevice &device, QByteArrayView bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = device.write(bytes.data() + done, bytes.size() - done);
        // A write that takes no bytes, or fails, ends with false.
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace TWholeWrite
