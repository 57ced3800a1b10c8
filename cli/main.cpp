#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::fputs("usage: vidorama-cli dump PATH | rewrite IN OUT\n", stderr);
    return 1;
}
