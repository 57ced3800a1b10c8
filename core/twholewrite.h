#pragma once
// Writing all of a block to a file. A write that stops short is no error yet for the system (the
// disk filled up during it): the rest is written again, so that a full disk ends in a failed
// write whose error is the system's reason, never in a shorter file taken for a whole one.
#include <QByteArrayView>

class QIODevice;

namespace TWholeWrite {
// False when the device took fewer bytes; its errorString() then tells why.
bool write(QIODevice &device, QByteArrayView bytes);
} // namespace TWholeWrite
