/*
 * Checks a profile name in two stages. While the user types, a validator turns blanks into "_" and
 * refuses characters outside the pattern; on OK, accept() applies the remaining rules and looks
 * for an existing entry in the data folder. A refusal leaves the dialog open with the text kept,
 * so the caller reads userName() after acceptance.
 */
#include "users/NewUserDlg.h"

#include "project/ApplicationSettings.h"
#include "widgets/GUI_WidgetUtils.h"
#include "widgets/StylizedMessageBox.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// Letters, digits and combining marks of every script, and "_|-.@".
const char *const namePattern = "[\\p{L}\\p{N}\\p{M}_|\\-.@]+";
// The longest file name the file systems take, in bytes.
constexpr int maxNameBytes = 255;

// The name rule, with each blank typed shown at once as the "_" it becomes.
class ProfileNameValidator : public QRegularExpressionValidator
{
public:
    using QRegularExpressionValidator::QRegularExpressionValidator;

    // The line edit takes over the changed input, so "Anna B" appears as "Anna_B". One character
    // replaces one, which keeps the cursor position valid.
    State validate(QString &input, int &position) const override
    {
        input.replace(QLatin1Char(' '), QLatin1Char('_'));
        return QRegularExpressionValidator::validate(input, position);
    }
};

} // namespace

NewUserDlg::NewUserDlg(QWidget *parent)
    : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("NewUserDlgClass"));
    resize(274, 98);
    setWindowTitle(QCoreApplication::translate("NewUserDlgClass", "title : New user creation"));

    m_dlgLayout = new QVBoxLayout(this);
    m_dlgLayout->setObjectName(QStringLiteral("dlgLayout"));
    m_dlgLayout->setSpacing(9);
    m_dlgLayout->setContentsMargins(12, 12, 12, 12);

    m_labelMain = new QLabel(this);
    m_labelMain->setObjectName(QStringLiteral("label_main"));
    m_labelMain->setStyleSheet(QStringLiteral("*{font-size:11px}"));
    m_labelMain->setAlignment(Qt::AlignCenter);
    m_labelMain->setWordWrap(true);
    m_labelMain->setText(QCoreApplication::translate("NewUserDlgClass", "Type user name below"));
    m_dlgLayout->addWidget(m_labelMain);

    m_editName = new QLineEdit(this);
    m_editName->setObjectName(QStringLiteral("editName"));
    m_editName->setMinimumWidth(250);
    m_editName->setMaximumWidth(250);
    m_dlgLayout->addWidget(m_editName, 0, Qt::AlignCenter);

    m_labelRefused = new QLabel(this);
    m_labelRefused->setObjectName(QStringLiteral("label_refused"));
    m_labelRefused->setStyleSheet(QStringLiteral("*{font-size:11px}"));
    m_labelRefused->setAlignment(Qt::AlignCenter);
    m_labelRefused->setWordWrap(true);
    m_labelRefused->setText(tr("The name names a folder: it takes letters, digits and the signs "
                               "_ - . @ | only. A space becomes _."));
    // Hidden before the dialog's size is fixed below, so no room is kept for it until it is
    // needed.
    m_labelRefused->hide();
    m_dlgLayout->addWidget(m_labelRefused);

    m_buttonBox = new QDialogButtonBox(this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    m_buttonBox->setOrientation(Qt::Horizontal);
    m_buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_dlgLayout->addWidget(m_buttonBox);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &NewUserDlg::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &NewUserDlg::reject);

    adjustSize();
    GUI_WidgetUtils::fixDialogSize(this);
    m_editName->setValidator(
        new ProfileNameValidator(QRegularExpression(QString::fromLatin1(namePattern)), this));
    // inputRejected() comes when the validator refuses a key. The first refusal reveals the hint;
    // later ones find it visible and change nothing.
    connect(m_editName, &QLineEdit::inputRejected, this, [this] {
        if (m_labelRefused->isVisible())
            return;
        m_labelRefused->show();
        // The dialog's size is fixed, so it has to be made taller by hand for the wrapped hint.
        // heightForWidth() is negative if the layout has no such height, and the size hint is used
        // then.
        const int height = heightForWidth(width());
        setFixedHeight(height > 0 ? height : sizeHint().height());
    });
}

QString NewUserDlg::userName() const
{
    QString name = m_editName->text();
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    // Blanks are already "_" here, so this deals with other white space such as tabs: trimmed at
    // the ends, a single blank inside.
    return name.simplified();
}

void NewUserDlg::setUserName(const QString &name)
{
    m_editName->setText(name);
    m_editName->selectAll();
}

bool NewUserDlg::isValidName(const QString &name) const
{
    // validate() may change its argument, so it gets a copy and the rules after it see the name as
    // given.
    QString checked = name;
    int position = 0;
    // The pattern needs at least one character, so an empty name is only Intermediate and fails.
    // The length is counted in UTF-8 bytes: 127 letters "é" make 254 and pass, 128 make 256 and do
    // not.
    return m_editName->validator()->validate(checked, position) == QValidator::Acceptable
           && !name.startsWith(QLatin1Char('.')) && name.toUtf8().size() <= maxNameBytes;
}

void NewUserDlg::refuse(const QString &message)
{
    // The field gets the focus first, so the user can correct the name once the message is closed.
    m_editName->setFocus();
    StylizedMessageBox::information(this, windowTitle(), message, QString(), QString(),
                                    QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}

void NewUserDlg::accept()
{
    QString name = userName();
    // Replaces the blanks that simplified() may have put in place of other white space.
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    if (!isValidName(name)) {
        refuse(tr("name is not valid"));
        return;
    }
    // Any entry of that name, a file or a dangling link as well as a folder, would keep the
    // profile folder from being made.
    const QFileInfo existing(ApplicationSettings::dataFolderPath() + name);
    if (existing.exists() || existing.isSymLink()) {
        refuse(tr("Connexion name already exists !"));
        return;
    }
    QDialog::accept();
}
