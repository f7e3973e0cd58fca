/*
 * Shows a script editor under a read-only help pane and edits the payment_script of the record it
 * was given. The constructor loads the script from the record, and accept writes it back, trimmed,
 * before closing; Cancel goes straight to reject and leaves the record as it was. The help text is
 * assembled once, at construction, from the paths passed in, with small helpers that quote paths
 * and measure pictures. The help text and the pane set-up are static, so other code can use them
 * without an editor dialog.
 */
#include "shop/market/TypePayment_ScriptEditor_Dialog.h"

#include "project/ApplicationSettings.h"
#include "project/WebProject.h"
#include "project/shop/TypePayment.h"
#include "shop/market/MarketTemplateText.h"
#include "widgets/HTMLSyntaxHighlighter.h"
#include "widgets/PlainTextHighlighter.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>

#include <optional>

namespace {

const QString scriptHelpRule = QString(37, QLatin1Char('*'));

// The path inside a PHP double-quoted string: no escape or variable can come out of it.
QString helpPhpQuoted(const QString &path)
{
    // Quoting is done in one pass over the source characters, so an added backslash is not itself
    // escaped again. For example, a$b"c becomes a\$b\"c.
    QString quoted;
    for (const QChar c : path) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"') || c == QLatin1Char('$'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    return quoted;
}

QString helpHtmlQuoted(const QString &path)
{
    // The ampersand has to go first: the later replacements bring in ampersands of their own, and
    // a later pass over those would escape the entities a second time.
    QString quoted = path;
    quoted.replace(QLatin1Char('&'), QLatin1String("&amp;"))
        .replace(QLatin1Char('<'), QLatin1String("&lt;"))
        .replace(QLatin1Char('>'), QLatin1String("&gt;"))
        .replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return quoted;
}

// The picture's size, read only for a file inside the project's resources folder (an unreadable
// picture has the invalid size -1 x -1); none for any other path, so that a link cannot make the
// help open a file elsewhere.
std::optional<QSize> helpPictureSize(const QString &path)
{
    const WebProject *project = WebProject::currentProject();
    if (!project || project->projectContext().projectPath().isEmpty())
        return std::nullopt;
    // Whole path components are compared, so a file named a..b.png passes while x/../b.png is
    // refused. Separators are normalised first, so that on Windows a backslash also splits
    // components.
    if (QDir::fromNativeSeparators(path).split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return std::nullopt;
    const QString root = QDir::cleanPath(project->projectContext().resourcesPath());
    const QString file = QDir::cleanPath(root + QLatin1Char('/') + path);
    // The slash after root makes the match end at a folder boundary: with the root /p/res, the
    // path /p/res2/a.png does not match, although it begins with the same letters.
    if (!file.startsWith(root + QLatin1Char('/')))
        return std::nullopt;
    return QImageReader(file).size();
}

QString helpPictureTag(const QString &path)
{
    // The path is put in by this arg() call and the size is later added by concatenation. A path
    // that itself contains %1 is thus not mistaken for a placeholder when the width and height are
    // filled in.
    const QString source = QStringLiteral("<IMG SRC=\"%1\"").arg(helpHtmlQuoted(path));
    const std::optional<QSize> size = helpPictureSize(path);
    if (!size)
        return source + QStringLiteral(" >");
    // The picture is fitted into a 300 by 300 box with its proportions kept: 600 x 400 gives 300 x
    // 200. Smaller pictures are enlarged too, so 100 x 50 gives 300 x 150.
    const QSize shown = size->scaled(300, 300, Qt::KeepAspectRatio);
    if (shown.width() < 0 || shown.height() < 0)
        return source + QStringLiteral(" >");
    return source
           + QStringLiteral(" width='%1px' height='%2px'>").arg(shown.width()).arg(shown.height());
}

} // namespace

TypePayment_ScriptEditor_Dialog::TypePayment_ScriptEditor_Dialog(TypePayment *record,
                                                                 const QStringList &paths,
                                                                 QWidget *parent)
    : QDialog(parent)
    , m_record(record)
{
    setObjectName(QStringLiteral("TypePayment_ScriptEditor_Dialog"));
    resize(664, 557);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    // Creating a widget with the splitter as its parent also adds it to the splitter, so creation
    // order sets the pane order. The help must come first, because setUpCodePanes treats pane 0 as
    // the help.
    edit_script_help = new QPlainTextEdit(splitter);
    edit_script_help->setObjectName(QStringLiteral("edit_script_help"));
    pteScript = new PlainTextHighlighter(splitter);
    pteScript->setObjectName(QStringLiteral("pteScript"));
    layout->addWidget(splitter);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bt_paste_sample_code = new QPushButton(tr("Paste paypal sample code"), this);
    bt_paste_sample_code->setObjectName(QStringLiteral("bt_paste_sample_code"));
    row->addWidget(bt_paste_sample_code);
    layout->addLayout(row);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                         Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("dbbButtons"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TypePayment_ScriptEditor_Dialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    setUpCodePanes(splitter, edit_script_help, pteScript);
    // The script is loaded as stored; trimming happens when it is read back through script().
    pteScript->setPlainText(m_record->payment_script);
    connect(bt_paste_sample_code, &QPushButton::clicked, this,
            &TypePayment_ScriptEditor_Dialog::pasteSamplePhpScrip_paypal);
    edit_script_help->setPlainText(scriptHelpText(paths));
}

// Both panes must already be in the splitter when this is called, since the collapsible flag and
// the sizes address them by position.
void TypePayment_ScriptEditor_Dialog::setUpCodePanes(QSplitter *splitter, QPlainTextEdit *help,
                                                     QPlainTextEdit *code)
{
    HTMLSyntaxHighlighter::attachTo(QStringLiteral("html"), code);
    help->setReadOnly(true);
    QPalette palette = help->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, Qt::white);
        palette.setColor(group, QPalette::Base, Qt::black);
    }
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(69, 69, 69));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(212, 208, 200));
    help->setPalette(palette);
    splitter->setCollapsible(0, true);
    // The splitter shares out its real height in the ratio of these numbers, so the help starts as
    // a narrow strip, about one twenty-first of the height, subject to its minimum size.
    splitter->setSizes({50, 1000});
}

QString TypePayment_ScriptEditor_Dialog::script() const
{
    // Surrounding white space is dropped, so an editor holding nothing but blanks or line breaks
    // yields an empty script.
    return pteScript->toPlainText().trimmed();
}

void TypePayment_ScriptEditor_Dialog::accept()
{
    // The record is updated before the dialog closes, so a caller that sees exec() return Accepted
    // can read the new script from it at once.
    m_record->payment_script = script();
    QDialog::accept();
}

void TypePayment_ScriptEditor_Dialog::pasteSamplePhpScrip_paypal()
{
    // The sample replaces the whole text, so it is pasted only into an editor that is empty or
    // holds just white space. Otherwise the user is told to clear it first and the focus moves to
    // the code.
    if (!pteScript->toPlainText().trimmed().isEmpty()) {
        QMessageBox::information(this, QString(), tr("A code already exists !\nRemove it before"),
                                 QMessageBox::Ok);
        pteScript->setFocus();
        return;
    }
    const QString path = ApplicationSettings::resourcesProjectFolder()
                         + QStringLiteral("market_print_form/samples/paypal_sample.html");
    QString sample;
    // On a failed read the user is shown the path and the editor keeps its content.
    if (!MarketTemplateText::read(path, &sample)) {
        MarketTemplateText::showUnreadable(this, path);
        return;
    }
    pteScript->setPlainText(sample);
}

QString TypePayment_ScriptEditor_Dialog::scriptHelpText(const QStringList &paths)
{
    QStringList lines{QStringLiteral("VELLORIA PHP SCRIPT HELP"), scriptHelpRule};
    // Without attached files this whole section, including its closing rule, is left out and the
    // variables follow the title directly.
    if (!paths.isEmpty()) {
        lines << QStringLiteral("You can use this resource(s) in your form code : ") << QString();
        const QStringList pictures = ApplicationSettings::supportedImageExtensions();
        for (const QString &path : paths) {
            // The extension is lowered before comparing, so LIB.PHP is listed as an include. A
            // file that is neither PHP nor a supported picture gets no line.
            const QString suffix = QFileInfo(path).suffix().toLower();
            if (suffix == QLatin1String("php"))
                lines << QStringLiteral("include(\"%1\");").arg(helpPhpQuoted(path));
            else if (pictures.contains(suffix))
                lines << helpPictureTag(path);
        }
        lines << QString() << scriptHelpRule;
    }
    lines << QStringLiteral("PHP VARIABLES:") << QString()
          << QStringLiteral("$vq_market_total_price;") << QStringLiteral("$vq_market_currency;")
          << QStringLiteral("$vq_market_id_order;") << QString()
          << QStringLiteral("$vq_market_lang;") << QStringLiteral("$vq_market_email_notification;")
          << QStringLiteral("$vq_market_email_buyer;") << QString()
          << QStringLiteral("Following php variables match payment form information") << QString();
    // Each name is expanded into a full variable, for example first_name into
    // $vq_market_first_name;.
    for (const char *name : {"first_name", "last_name", "company", "address1", "address2", "city",
                             "zip", "state", "country", "fiscal_code"})
        lines << QStringLiteral("$vq_market_%1;").arg(QLatin1String(name));
    lines << QStringLiteral("$vq_market_tva") << QStringLiteral("$vq_market_phone;")
          << QStringLiteral("$vq_market_fax;");
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
