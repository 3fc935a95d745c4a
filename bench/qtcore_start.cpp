// The least a QtCore command-line program does: start the application object and end.
// bench/cli_get.sh times pr-k7t-cli against it.
#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return 0;
}
