/*
 * Builds a dialog of four labels and a button box and reports which button was clicked. The two
 * static helpers go through run(), which fills a box, executes it and returns the recorded
 * standard button rather than the dialog's accept or reject code. Clicks reach internal_clicked(),
 * which stores the button before passing the signal on. Standard buttons have to be set before the
 * default one, because the default is looked up among them.
 */
#include "widgets/StylizedMessageBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

// The parent owns the returned label. An empty style sheet is skipped, so the label keeps the
// inherited look.
QLabel *createLabel(QWidget *parent, QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical,
                    Qt::Alignment alignment, bool wordWrap, const QString &styleSheet)
{
    auto *label = new QLabel(parent);
    label->setSizePolicy(horizontal, vertical);
    label->setAlignment(alignment);
    label->setWordWrap(wordWrap);
    if (!styleSheet.isEmpty())
        label->setStyleSheet(styleSheet);
    return label;
}

} // namespace

StylizedMessageBox::StylizedMessageBox(QWidget *parent, const QPixmap &pixmap, const QString &text,
                                       const QString &informativeText, const QString &detailedText)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
    m_iconLabel = createLabel(this, QSizePolicy::Maximum, QSizePolicy::Preferred,
                              Qt::AlignHCenter | Qt::AlignTop, false, QString());
    m_textLabel = createLabel(this, QSizePolicy::Preferred, QSizePolicy::Maximum, topLeft, true,
                              QStringLiteral("*{font-size:13px;font-weight:bold}"));
    m_informativeLabel = createLabel(this, QSizePolicy::Preferred, QSizePolicy::Maximum, topLeft,
                                     true, QStringLiteral("*{font-size:11px}"));
    m_detailLabel = createLabel(this, QSizePolicy::Preferred, QSizePolicy::Expanding, topLeft, true,
                                QStringLiteral("*{font-size:13px}"));
    m_buttonBox = new QDialogButtonBox(this);
    m_grid = new QGridLayout(this);

    // The icon spans rows 0 and 1 beside both texts; the detail text and the buttons span both
    // columns.
    m_grid->addWidget(m_iconLabel, 0, 0, 2, 1);
    m_grid->addWidget(m_textLabel, 0, 1, 1, 1);
    m_grid->addWidget(m_informativeLabel, 1, 1, 1, 1);
    m_grid->addWidget(m_detailLabel, 2, 0, 1, 2);
    m_grid->addWidget(m_buttonBox, 4, 0, 1, 2);

    m_iconLabel->setPixmap(pixmap);
    m_textLabel->setText(text);
    m_informativeLabel->setText(informativeText);
    m_detailLabel->setText(detailedText);

    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_buttonBox, &QDialogButtonBox::helpRequested, this,
            &StylizedMessageBox::helpRequested);
    // Accepting or rejecting ends the dialog, but this slot also runs during the same click, so
    // the button is recorded by the time exec() returns.
    connect(m_buttonBox, &QDialogButtonBox::clicked, this, &StylizedMessageBox::internal_clicked);
}

int StylizedMessageBox::information(QWidget *parent, const QString &title, const QString &text,
                                    const QString &informativeText, const QString &detailedText,
                                    QDialogButtonBox::StandardButtons buttons,
                                    QDialogButtonBox::StandardButton defaultButton)
{
    return run(QStyle::SP_MessageBoxInformation, parent, title, text, informativeText, detailedText,
               buttons, defaultButton);
}

int StylizedMessageBox::question(QWidget *parent, const QString &title, const QString &text,
                                 const QString &informativeText, const QString &detailedText,
                                 QDialogButtonBox::StandardButtons buttons,
                                 QDialogButtonBox::StandardButton defaultButton)
{
    return run(QStyle::SP_MessageBoxQuestion, parent, title, text, informativeText, detailedText,
               buttons, defaultButton);
}

int StylizedMessageBox::run(QStyle::StandardPixmap iconKind, QWidget *parent, const QString &title,
                            const QString &text, const QString &informativeText,
                            const QString &detailedText, QDialogButtonBox::StandardButtons buttons,
                            QDialogButtonBox::StandardButton defaultButton)
{
    const QIcon icon = QApplication::style()->standardIcon(iconKind);
    StylizedMessageBox box(parent, QPixmap(), QString(), QString(), QString());
    box.setWindowTitle(title);
    // Takes the first size the icon lists. For an empty list value(0) gives an invalid size
    // instead of reading past the end.
    const QSize iconSize = icon.availableSizes(QIcon::Normal, QIcon::Off).value(0);
    box.setIconPixmap(icon.pixmap(iconSize, QIcon::Normal, QIcon::Off));
    box.setText(text);
    box.setInformativeText(informativeText);
    box.setDetailedText(detailedText);
    box.setStandardButtons(buttons);
    box.setDefaultButton(defaultButton);
    box.exec();
    // Closing the box with Escape or from the title bar clicks no button, so the result is then
    // NoButton, unless a button that leaves the box open, such as Help, was clicked before.
    return box.clickedStandardButton();
}

void StylizedMessageBox::setIconPixmap(const QPixmap &pixmap)
{
    m_iconLabel->setPixmap(pixmap);
}

void StylizedMessageBox::setText(const QString &text)
{
    m_textLabel->setText(text);
}

QString StylizedMessageBox::text() const
{
    return m_textLabel->text();
}

void StylizedMessageBox::setInformativeText(const QString &text)
{
    m_informativeLabel->setText(text);
}

QString StylizedMessageBox::informativeText() const
{
    return m_informativeLabel->text();
}

void StylizedMessageBox::setDetailedText(const QString &text)
{
    m_detailLabel->setText(text);
}

QString StylizedMessageBox::detailedText() const
{
    return m_detailLabel->text();
}

QDialogButtonBox *StylizedMessageBox::buttonBox() const
{
    return m_buttonBox;
}

void StylizedMessageBox::setStandardButtons(QDialogButtonBox::StandardButtons buttons)
{
    m_buttonBox->setStandardButtons(buttons);
}

void StylizedMessageBox::setDefaultButton(QDialogButtonBox::StandardButton button)
{
    // button() gives null for a standard button that is not in the box, and the call then changes
    // nothing.
    setDefaultButton(m_buttonBox->button(button));
}

// Only push buttons that exist at this moment are changed, so call it after the last button has
// been added.
void StylizedMessageBox::setDefaultButton(QPushButton *button)
{
    if (!button)
        return;
    // Auto-default is turned off on every push button, a caller's own included, so that Return
    // always goes to the chosen one.
    const QList<QPushButton *> pushButtons = findChildren<QPushButton *>();
    for (QPushButton *pushButton : pushButtons) {
        pushButton->setDefault(false);
        pushButton->setAutoDefault(false);
    }
    button->setFocus(Qt::OtherFocusReason);
    // Has to follow the loop, which clears the flag on the chosen button too.
    button->setDefault(true);
}

// A fixed preferred size that does not depend on the content. The layout's minimum size still
// applies, so long texts can make the box taller.
QSize StylizedMessageBox::sizeHint() const
{
    return QSize(400, 100);
}

// An empty detail label is hidden so that it takes no room. The check is made once, here: a detail
// text set while the box is open does not change the label's visibility.
int StylizedMessageBox::exec()
{
    m_detailLabel->setVisible(!m_detailLabel->text().isEmpty());
    return QDialog::exec();
}

// A button that is not a standard one, such as a caller's own added through buttonBox(), is
// recorded as NoButton, and clickedButton() tells it apart. Both fields are set before clicked is
// emitted, so its receivers can read them.
void StylizedMessageBox::internal_clicked(QAbstractButton *button)
{
    m_clickedButton = qobject_cast<QPushButton *>(button);
    m_clickedStandardButton = m_buttonBox->standardButton(button);
    emit clicked(button);
}
