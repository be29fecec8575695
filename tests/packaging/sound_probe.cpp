// Test tool: prints where the program's sound lookup finds each of the four
// cues, one "name<TAB>file" line per cue (the file empty when none is found).
// Copied beside an installed program, it answers for that place what the
// program itself would find, since the lookup starts at the executable.
#include "platform/sound/sound.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // The program looks up its folder through its application object.
    QCoreApplication application(argc, argv);
    for (const char* name : {"load0.wav", "load1.wav", "shoot0.wav", "shoot1.wav"}) {
        const QString file = platform::ResolveSoundFile(QString::fromLatin1(name));
        std::printf("%s\t%s\n", name, file.toLocal8Bit().constData());
    }
    return 0;
}
