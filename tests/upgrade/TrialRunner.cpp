// Asks the program named first its version as the upgrade program does, with
// a minute to answer, and prints why it is no ZRV; a test kills it in the
// middle, as a user may kill the upgrade program.
#include "upgrade/ProgramCheck.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const ProgramAnswer answer = AskVersion(QString::fromLocal8Bit(argv[1]), std::chrono::minutes(1));
    std::puts(answer.problem.toLocal8Bit().constData());
    return 0;
}
