/*
 * Lays out one form with two faces: a poster gets spin boxes for its size and trace width, a
 * plotter's page gets a list of papers. The constructor builds the widgets of the one kind and
 * leaves the other kind's pointers null. poster() and paper() read the widgets when called, and
 * fall back to defaults where the pointer they test is null.
 */
#include "PictureFiles/qt/PosterDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A poster's size unless another is chosen: a print 25 cm across at 300
// dots an inch.
constexpr int kDefaultSize = 3000;

} // namespace

PosterDialog::PosterDialog(QWidget* parent, const QString& fileName, Kind kind) : QDialog(parent) {
    setWindowTitle(kind == Kind::Poster ? tr("Poster options") : tr("Plotter options"));
    auto* layout = new QVBoxLayout(this);
    auto* name = new QLabel(fileName, this);
    // A file name may hold characters such as < and &, which a label left to detect rich text
    // could take for markup.
    name->setTextFormat(Qt::PlainText);
    layout->addWidget(name);

    auto* form = new QFormLayout;
    if (kind == Kind::Poster) {
        size = new QSpinBox(this);
        size->setObjectName(QStringLiteral("size"));
        // Range before value: a new spin box stops at 99, and 3000 set first would be cut to that.
        size->setRange(PosterPicture::kMinSize, PosterPicture::kMaxSize);
        size->setSingleStep(100);
        size->setSuffix(tr(" pixels"));
        size->setValue(kDefaultSize);
        form->addRow(tr("&Size, square:"), size);
        lineWidth = new QSpinBox(this);
        lineWidth->setObjectName(QStringLiteral("lineWidth"));
        lineWidth->setRange(0, PosterPicture::kMaxLineWidth);
        lineWidth->setSuffix(tr(" pixels"));
        // Shown in place of the lowest value, 0; value() still gives 0, which
        // PosterPicture::traceWidth turns into a width in proportion, 5 pixels for a size of 3000.
        lineWidth->setSpecialValueText(tr("as on the plane"));
        lineWidth->setValue(0);
        form->addRow(tr("&Trace width:"), lineWidth);
    } else {
        page = new QComboBox(this);
        page->setObjectName(QStringLiteral("page"));
        for (const auto paper :
             {PlotterPage::Paper::A4, PlotterPage::Paper::A3, PlotterPage::Paper::Letter}) {
            const PlotterPage::Point mm = PlotterPage::paperSize(paper);
            const std::string_view nameOf = PlotterPage::paperName(paper);
            page->addItem(tr("%1, %2 x %3 mm")
                              .arg(QString::fromLatin1(nameOf.data(), qsizetype(nameOf.size())))
                              .arg(mm.x)
                              .arg(mm.y),
                          int(paper));
        }
        form->addRow(tr("&Page:"), page);
    }
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

PosterPicture::Options PosterDialog::poster() const {
    PosterPicture::Options options;
    // Both spin boxes are made together, so one test covers the two.
    if (size != nullptr) {
        options.size = size->value();
        options.lineWidth = lineWidth->value();
    }
    return options;
}

PlotterPage::Paper PosterDialog::paper() const {
    // The paper is read from the item's data, not its text or row, so the list can be reworded or
    // reordered.
    return page != nullptr ? PlotterPage::Paper(page->currentData().toInt())
                           : PlotterPage::Paper::A4;
}
