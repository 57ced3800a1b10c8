// A small executable that carries the version block, standing in for the product in the tests of
// the installer and the uninstaller.
#include "tversionblock.h"

int main()
{
    return TVersionBlock::current().isEmpty() ? 1 : 0;
}
