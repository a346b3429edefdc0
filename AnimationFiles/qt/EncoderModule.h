#pragma once

#include <QString>
#include <QStringList>

class AnimationEncoders;

// Finds and loads the animation encoders' module the first time an animation
// is made. It is looked for next to the program (the build folder) and then in
// the installed program's private library folder.
class EncoderModule {
public:
    // The module's file name.
    static QString fileName();
    // The folders looked in, in order.
    static QStringList folders();
    // Looks in these folders instead (empty: the usual ones again), from the
    // next call of encoders on; for a program whose module is elsewhere, as
    // the tests' is.
    static void setFolders(const QStringList& folders);

    // The encoders, loaded at the first call and kept for the rest of the
    // run. When the module or a library it needs cannot be loaded: null, and
    // error set to one line that says so, naming what is missing. A failure
    // is not kept: the next call looks again, so that encoders installed
    // meanwhile are found.
    static const AnimationEncoders* encoders(QString* error);
};
