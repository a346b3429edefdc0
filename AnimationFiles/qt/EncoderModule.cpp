#include "AnimationFiles/qt/EncoderModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "AnimationFiles/AnimationEncoders.h"

// Both set by the build: the module's file name, and the way from the
// installed program's folder to the installed module's.
#if !defined(RC_ENCODERS_FILE) || !defined(RC_ENCODERS_INSTALL_DIR)
#error "RC_ENCODERS_FILE and RC_ENCODERS_INSTALL_DIR come from the build"
#endif

namespace {

QStringList& chosenFolders() {
    static QStringList folders;
    return folders;
}

const AnimationEncoders* loaded = nullptr;

// The loader's own words, trimmed to what a user can act on: which file could
// not be opened and why. QLibrary's begins with "Cannot load library PATH: "
// and wraps the loader's reason in parentheses.
QString reasonOf(const QLibrary& library) {
    QString reason = library.errorString();
    const QString path = library.fileName();
    const int at = reason.indexOf(path + QLatin1String(": "));
    if (at >= 0) {
        reason = reason.mid(at + path.size() + 2);
    }
    if (reason.startsWith(QLatin1Char('(')) && reason.endsWith(QLatin1Char(')'))) {
        reason = reason.mid(1, reason.size() - 2);
    }
    return reason;
}

} // namespace

QString EncoderModule::fileName() {
    return QStringLiteral(RC_ENCODERS_FILE);
}

QStringList EncoderModule::folders() {
    if (!chosenFolders().isEmpty()) {
        return chosenFolders();
    }
    // Next to the program, then the private library folder of an install,
    // wherever the install was put: the build gives the way there from the
    // program's own folder.
    const QString here = QCoreApplication::applicationDirPath();
    return {here,
            QDir::cleanPath(here + QLatin1Char('/') + QLatin1String(RC_ENCODERS_INSTALL_DIR))};
}

void EncoderModule::setFolders(const QStringList& folders) {
    chosenFolders() = folders;
    // Looked for again there; a module already loaded stays mapped, as the
    // encoders it made may still be in use.
    loaded = nullptr;
}

const AnimationEncoders* EncoderModule::encoders(QString* error) {
    if (loaded != nullptr) {
        return loaded;
    }
    const QStringList where = folders();
    QString path;
    for (const QString& folder : where) {
        const QString candidate = QDir(folder).filePath(fileName());
        if (QFileInfo::exists(candidate)) {
            path = candidate;
            break;
        }
    }
    const QString cannot = QStringLiteral("GIF and MP4 files need the animation encoders, ");
    if (path.isEmpty()) {
        if (error != nullptr) {
            *error = cannot + QStringLiteral("which are not installed (no %1 in %2)")
                                  .arg(fileName(), where.join(QLatin1String(" or ")));
        }
        return nullptr;
    }
    // Never unloaded: the encoders it made may outlive any one animation.
    QLibrary library(path);
    const auto entry =
        reinterpret_cast<AnimationEncoders::Entry>(library.resolve(AnimationEncoders::kEntryName));
    if (entry == nullptr) {
        if (error != nullptr) {
            *error = cannot + QStringLiteral("which could not be loaded: ") + reasonOf(library);
        }
        return nullptr;
    }
    loaded = entry(AnimationEncoders::kInterfaceVersion);
    if (loaded == nullptr && error != nullptr) {
        *error =
            cannot + QStringLiteral("but %1 belongs to another version of the program").arg(path);
    }
    return loaded;
}
