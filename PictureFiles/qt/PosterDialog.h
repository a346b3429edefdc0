#pragma once

#include <QDialog>

#include "PictureFiles/PlotterPage.h"
#include "PictureFiles/qt/PosterPicture.h"

class QComboBox;
class QSpinBox;

// The choices of a poster or a plotter's page once its name is chosen, as
// --size and --line-width, or --page, take them.
class PosterDialog : public QDialog {
    Q_OBJECT
public:
    enum class Kind { Poster, Plotter };
    PosterDialog(QWidget* parent, const QString& fileName, Kind kind);

    PosterPicture::Options poster() const;
    PlotterPage::Paper paper() const;

    // The poster's.
    QSpinBox* size = nullptr;
    QSpinBox* lineWidth = nullptr;
    // The plotter's.
    QComboBox* page = nullptr;
};
