/*
 * Shows the English messages as table rows and edits one language's translations with four models
 * held by TranslationFiles: English decides the rows, working takes the edits, main gives the
 * translations to compare with and go back to, and reference gives the guide text. A language
 * change goes through saveMessages and then reloadMessages, which fills the models and rebuilds
 * the table. Typed text goes to the working model first and to the table cell after it. Two maps
 * tie working keys to rows, and m_tableLive keeps the edit slots quiet while a reload fills the
 * widgets.
 */
#include "help/MessageTranslatorDialog.h"

#include "core/language/LanguageManager.h"
#include "help/SearchTraductorDialog.h"
#include "ui_MessageTranslatorDialog.h"
#include "widgets/LangageChooserDlg.h"

#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QUrl>

namespace {

QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(alpha);
    return color;
}

} // namespace

// The search gets its model pointers from m_files, so m_files must stay declared before m_search.
// The signals are connected before the lists and the table are filled; that starts no reload and
// no edit, because QComboBox::activated answers only to the user and m_tableLive is still false.
MessageTranslatorDialog::MessageTranslatorDialog(QWidget *parent, const QStringList &prefixes,
                                                 const QString &name,
                                                 const QStringList &excludedContexts)
    : QDialog(parent)
    , m_form(std::make_unique<Ui::MessageTranslatorDialog>())
    , m_search(m_files.workingModel(), m_files.referenceModel())
    , m_filePrefixes(prefixes)
    , m_changedColor(withAlpha(Qt::yellow, 0.3))
    , m_settingsName(name)
    , m_excludedContexts(excludedContexts)
{
    m_form->setupUi(this);
    m_languageSettings.load(m_settingsName);
    m_mainLanguage = m_languageSettings.lang1;
    m_referenceLanguage = m_languageSettings.lang2;
    if (m_referenceLanguage.isEmpty())
        m_referenceLanguage = QStringLiteral("en");

    QTableWidget *table = m_form->tableWidget;
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels({QString(), QString()});
    QPalette reference = m_form->edit_source2->palette();
    reference.setColor(QPalette::Base, m_referenceColor);
    m_form->edit_source2->setPalette(reference);
    QPalette frame = m_form->frame_lang_reference->palette();
    frame.setColor(QPalette::Base, m_referenceColor);
    frame.setColor(QPalette::Window, m_referenceColor);
    m_form->frame_lang_reference->setPalette(frame);
    m_form->frame_lang_reference->setAutoFillBackground(true);

    m_form->buttonBox->button(QDialogButtonBox::Save)->setShortcut(QKeySequence::Save);
    m_form->bt_search->setShortcut(QKeySequence::Find);
    m_form->bt_add_new_lang->setShortcut(QKeySequence::New);
    auto *findNext = new QShortcut(QKeySequence::FindNext, this);
    connect(findNext, &QShortcut::activated, this, &MessageTranslatorDialog::onFindNext);

    connect(m_form->buttonBox, &QDialogButtonBox::clicked, this,
            &MessageTranslatorDialog::onClickedSystem);
    connect(table, &QTableWidget::itemChanged, this, &MessageTranslatorDialog::onItemChanged);
    connect(table, &QTableWidget::itemSelectionChanged, this,
            &MessageTranslatorDialog::onItemSelectionChanged);
    connect(m_form->bt_search, &QPushButton::clicked, this,
            &MessageTranslatorDialog::onSearchMessage);
    connect(m_form->bt_reset, &QPushButton::clicked, this,
            &MessageTranslatorDialog::onResetOriginalMessage);
    connect(m_form->bt_add_new_lang, &QPushButton::clicked, this,
            &MessageTranslatorDialog::onAddNewLanguage);
    connect(m_form->bt_open_localization_folder, &QPushButton::clicked, this,
            &MessageTranslatorDialog::openLocalizationfolder);
    connect(m_form->edit_source1, &QPlainTextEdit::textChanged, this,
            &MessageTranslatorDialog::onCurrentTextChanged);
    connect(m_form->cb_lang_reference, &QComboBox::activated, this,
            &MessageTranslatorDialog::onChangeReferenceLang);
    connect(m_form->cb_lang_source, &QComboBox::activated, this,
            &MessageTranslatorDialog::onChangeMainLang);

    const QStringList working
        = languagesInFolder(TranslationFiles::workFolder(), QStringLiteral("ts"));
    const QStringList references
        = languagesInFolder(TranslationFiles::referencesFolder(), QStringLiteral("ts"));
    // A language can be edited if it has a file in either folder, but it can serve as reference
    // only if the references folder has one.
    QStringList mainLanguages = working + references;
    mainLanguages.removeDuplicates();

    fillLanguageList(m_form->cb_lang_reference, references, m_referenceLanguage);
    fillLanguageList(m_form->cb_lang_source, mainLanguages, m_mainLanguage);
    // Read back from the list, so that a remembered language with no files becomes empty: a saved
    // "de" without a de file selects entry 0, whose code is empty, and nothing is loaded until a
    // language is chosen.
    m_mainLanguage = m_form->cb_lang_source->currentData().toString();
    if (!m_mainLanguage.isEmpty())
        reloadMessages();
}

// Defined here because unique_ptr needs the complete form type to delete it, and the header only
// declares that type.
MessageTranslatorDialog::~MessageTranslatorDialog() = default;

void MessageTranslatorDialog::fillLanguageList(QComboBox *list, const QStringList &codes,
                                               const QString &current)
{
    list->addItem(QIcon(), tr("Choose a language"), QString());
    for (const QString &code : codes)
        list->addItem(QIcon(), LanguageManager::languageName(code), code);
    // A language whose files are gone leaves "Choose a language" shown.
    selectLanguage(list, current);
}

void MessageTranslatorDialog::selectLanguage(QComboBox *list, const QString &code)
{
    // findData gives -1 for an unlisted code, which qMax turns into entry 0. setCurrentIndex does
    // not emit activated, so the language slots can put a selection back without being called
    // again.
    list->setCurrentIndex(
        qMax(0, list->findData(code, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive)));
}

QStringList MessageTranslatorDialog::languagesInFolder(const QString &folder,
                                                       const QString &extension) const
{
    QStringList codes;
    const QStringList names
        = QDir(folder).entryList({QStringLiteral("*.") + extension}, QDir::Files);
    for (const QString &name : names) {
        for (const QString &prefix : m_filePrefixes) {
            if (!name.startsWith(prefix))
                continue;
            // With the prefix "app_", "app_de.ts" leaves "de.ts" and then "de". The same language
            // found under several prefixes is reduced to one entry below.
            const QString rest = name.mid(prefix.size());
            codes << rest.left(rest.lastIndexOf(QLatin1Char('.')));
        }
    }
    codes.removeDuplicates();
    return codes;
}

// Gives an empty string both for a missing message and for one without translations, so callers
// need not tell the two apart.
QString MessageTranslatorDialog::firstTranslation(const MessageModel &model,
                                                  MessageModel::Key key) const
{
    const TranslatorMessage *message = model.message(key);
    return message && !message->translations.isEmpty() ? message->translations.first() : QString();
}

// Keys are unique only within one model, so messages are matched across models by context and
// source text. The working key must be one the working model holds, since its message is
// dereferenced.
MessageModel::Key MessageTranslatorDialog::counterpart(const MessageModel &model,
                                                       MessageModel::Key working)
{
    const MessageModel *edited = m_files.workingModel();
    return model.findMessage(edited->contextName(working), edited->message(working)->sourceText);
}

// Gives -1 when nothing is selected. No row has that number, so looking it up in m_messageOfRow
// yields key 0, which the slots take as no message.
int MessageTranslatorDialog::currentRow() const
{
    const QList<QTableWidgetItem *> selected = m_form->tableWidget->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->row();
}

// Drops the models' contents and reads them again for the current pair of languages. Edits not yet
// written would be lost, so callers run saveMessages first when a language was already loaded.
void MessageTranslatorDialog::reloadMessages()
{
    QString rememberedContext;
    QString rememberedSource;
    // The selected message is remembered by context and source text, because its key belongs to
    // the model contents that are about to be cleared. The search cursor is such a key too and is
    // reset for the same reason.
    const MessageModel::Key current = m_messageOfRow.value(currentRow(), 0);
    if (current) {
        rememberedContext = m_files.workingModel()->contextName(current);
        rememberedSource = m_files.workingModel()->message(current)->sourceText;
    }
    m_search.clearCursor();
    // From here to the end of the reload, changes to cells and to edit_source1 come from the
    // program. The slots must not take them for edits, or they would set m_modified and write to
    // the working model.
    m_tableLive = false;
    m_files.clearModels();
    m_files.setLanguages(m_mainLanguage, m_referenceLanguage);
    for (const QString &prefix : std::as_const(m_filePrefixes))
        m_files.loadPrefixFiles(prefix);
    rebuildTable();

    QTableWidget *table = m_form->tableWidget;
    // Without an earlier selection the first row is chosen. A remembered message that is found
    // again but has no row also falls back to row 0, and one that is gone leaves nothing selected.
    if (!current) {
        table->selectRow(0);
    } else {
        const MessageModel::Key found
            = m_files.workingModel()->findMessage(rememberedContext, rememberedSource);
        if (found)
            table->selectRow(m_rowOfMessage.value(found, 0));
        else
            table->clearSelection();
    }
    // Called directly so that the editors are filled while m_tableLive is still false; the text
    // set there then does not count as typing.
    onItemSelectionChanged();
    table->setHorizontalHeaderLabels({LanguageManager::languageName(m_mainLanguage),
                                      LanguageManager::languageName(m_referenceLanguage)});
    m_tableLive = true;
}

// Builds one row for each English message that is neither obsolete nor in an excluded context, and
// completes the working model from the main one on the way. The models must be loaded already, and
// m_tableLive must be false, as the cells are written here.
void MessageTranslatorDialog::rebuildTable()
{
    QTableWidget *table = m_form->tableWidget;
    table->clearContents();
    table->setRowCount(0);
    m_rowOfMessage.clear();
    m_messageOfRow.clear();
    MessageModel *english = m_files.englishModel();
    MessageModel *working = m_files.workingModel();
    MessageModel *main = m_files.mainModel();
    MessageModel *reference = m_files.referenceModel();
    int row = 0;
    for (const MessageModel::Key key : english->messageKeys()) {
        const TranslatorMessage *message = english->message(key);
        const QString context = english->contextName(key);
        if (message->isObsolete() || m_excludedContexts.contains(context))
            continue;
        // The table grows only for messages that are shown, and row advances only at the end of
        // the loop, so skipped messages leave no gaps.
        table->setRowCount(row + 1);
        MessageModel::Key workingKey = working->findMessage(context, message->sourceText);
        const MessageModel::Key stored = main->findMessage(context, message->sourceText);
        // The working model lacks this message. Its context is created if needed, and a stored
        // translation is copied in under the English source text and comments, so that later
        // lookups by the English text find it.
        if (!workingKey) {
            int contextIndex = working->findContext(context);
            if (contextIndex < 0)
                contextIndex = working->createContext(
                    context, english->context(english->findContext(context)).comment);
            if (stored) {
                TranslatorMessage copy = *main->message(stored);
                copy.sourceText = message->sourceText;
                copy.comment = message->comment;
                copy.oldComment = message->oldComment;
                copy.extraComment = message->extraComment;
                copy.translatorComment = message->translatorComment;
                workingKey = working->appendMessage(contextIndex, copy);
                working->setFinished(workingKey);
            }
        } else if (firstTranslation(*working, workingKey).isEmpty() && stored) {
            working->setTranslation(workingKey, firstTranslation(*main, stored));
            working->setFinished(workingKey);
        }
        // Key 0 is kept out of both maps, so a lookup that yields 0 reliably means a row without a
        // working message.
        if (workingKey) {
            m_rowOfMessage.insert(workingKey, row);
            m_messageOfRow.insert(row, workingKey);
        }

        auto *mainCell = new QTableWidgetItem;
        mainCell->setToolTip(context);
        // Without Qt::ItemIsEditable the cells cannot be typed into; the text is edited in
        // edit_source1. The cell has to be in the table before showRowTranslation looks it up.
        mainCell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        table->setItem(row, 0, mainCell);
        if (workingKey)
            showRowTranslation(row, workingKey, firstTranslation(*working, workingKey));

        auto *referenceCell = new QTableWidgetItem;
        referenceCell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        referenceCell->setBackground(m_referenceColor);
        if (const MessageModel::Key guide = reference->findMessage(context, message->sourceText)) {
            QString text = firstTranslation(*reference, guide);
            // A reference message without a translation is shown paler, with the English
            // translation or, failing that, the source text in its place. If the reference has no
            // such message at all, the cell stays empty in the full colour.
            if (text.isEmpty()) {
                referenceCell->setBackground(withAlpha(m_referenceColor, 0.4));
                text = firstTranslation(*english, key);
                if (text.isEmpty())
                    text = message->sourceText;
            }
            referenceCell->setText(text);
        }
        table->setItem(row, 1, referenceCell);
        ++row;
    }
}

// Colours the cell by state: red when the working model has no translation, the changed colour
// when the text differs from the stored one, white otherwise, also when nothing is stored. The red
// test reads the model and not the text passed in, so the model must be updated before the call.
void MessageTranslatorDialog::showRowTranslation(int row, MessageModel::Key message,
                                                 const QString &text)
{
    QTableWidgetItem *cell = m_form->tableWidget->item(row, 0);
    if (!cell)
        return;
    const MessageModel::Key stored = counterpart(*m_files.mainModel(), message);
    if (firstTranslation(*m_files.workingModel(), message).isEmpty())
        cell->setBackground(withAlpha(Qt::red, 0.3));
    else if (stored && firstTranslation(*m_files.mainModel(), stored) != text)
        cell->setBackground(m_changedColor);
    else
        cell->setBackground(Qt::white);
    // The text must be set last. While the table is live, each change of the cell comes back
    // through onItemChanged, which writes the cell's text to the working model: the background
    // change sends the old text, and this line then sends the new one.
    cell->setText(text);
}

void MessageTranslatorDialog::onItemSelectionChanged()
{
    const MessageModel::Key message = m_messageOfRow.value(currentRow(), 0);
    if (!message)
        return;
    const MessageModel::Key guide = counterpart(*m_files.referenceModel(), message);
    {
        // Filling the reference editor sends no textChanged signal. The working editor below is
        // filled without a blocker, so its signal reaches onCurrentTextChanged.
        const QSignalBlocker blocker(m_form->edit_source2);
        if (guide)
            m_form->edit_source2->setPlainText(firstTranslation(*m_files.referenceModel(), guide));
    }
    m_form->edit_source1->setPlainText(firstTranslation(*m_files.workingModel(), message));
}

void MessageTranslatorDialog::onCurrentTextChanged()
{
    if (!m_tableLive)
        return;
    const QString text = m_form->edit_source1->toPlainText();
    const int row = currentRow();
    if (const MessageModel::Key message = m_messageOfRow.value(row, 0)) {
        // The model comes before the cell, because showRowTranslation picks the colour from what
        // the model holds.
        m_files.workingModel()->setTranslation(message, text);
        m_files.workingModel()->setFinished(message);
        showRowTranslation(row, message, text);
    }
    m_modified = true;
}

// Passes a change of a translation cell on to the working model. Column 1 holds guide text and is
// never written back.
void MessageTranslatorDialog::onItemChanged(QTableWidgetItem *item)
{
    if (!m_tableLive || item->column() != 0)
        return;
    if (const MessageModel::Key message = m_messageOfRow.value(item->row(), 0))
        m_files.workingModel()->setTranslation(message, item->text());
}

void MessageTranslatorDialog::onResetOriginalMessage()
{
    const MessageModel::Key message = m_messageOfRow.value(currentRow(), 0);
    if (!message)
        return;
    // Only the editor is set here; its textChanged signal brings the stored text through
    // onCurrentTextChanged into the working model and the cell.
    if (const MessageModel::Key stored = counterpart(*m_files.mainModel(), message))
        m_form->edit_source1->setPlainText(firstTranslation(*m_files.mainModel(), stored));
}

void MessageTranslatorDialog::onChangeMainLang(int index)
{
    const QString code = m_form->cb_lang_source->itemData(index).toString();
    if (code.isEmpty() || code == m_mainLanguage)
        return;
    // The save must come before m_mainLanguage changes, since saveMessages hands that language to
    // m_files and would otherwise write the edits under the new one. If it fails, the list goes
    // back to the language still loaded.
    if (!m_mainLanguage.isEmpty() && !saveMessages()) {
        selectLanguage(m_form->cb_lang_source, m_mainLanguage);
        return;
    }
    m_mainLanguage = code;
    reloadMessages();
}

void MessageTranslatorDialog::onChangeReferenceLang(int n)
{
    const QString code = m_form->cb_lang_reference->itemData(n).toString();
    // Without a main language there is nothing loaded to set beside a reference, so the choice is
    // ignored, as are the "Choose a language" entry and the current language.
    if (m_mainLanguage.isEmpty() || code.isEmpty() || code == m_referenceLanguage)
        return;
    // Changing the reference reloads all the models, the working one included, so the edits are
    // written first here too.
    if (!m_referenceLanguage.isEmpty() && !saveMessages()) {
        selectLanguage(m_form->cb_lang_reference, m_referenceLanguage);
        return;
    }
    m_referenceLanguage = code;
    reloadMessages();
}

// Adds a language that has no file yet and makes it the edited one. A language already in the list
// is left alone and is not switched to.
void MessageTranslatorDialog::onAddNewLanguage()
{
    LangageChooserDlg chooser(this);
    if (chooser.exec() != QDialog::Accepted)
        return;
    const QString code = chooser.selectedLanguage();
    QComboBox *list = m_form->cb_lang_source;
    if (code.isEmpty()
        || list->findData(code, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        return;
    // The reload below starts from the files: what was typed for the earlier language is
    // written first.
    if (!m_mainLanguage.isEmpty() && !saveMessages())
        return;
    list->addItem(QIcon(), LanguageManager::languageName(code), code);
    m_mainLanguage = code;
    // Selecting the new entry from code does not emit activated, so the reload has to be called
    // explicitly.
    list->setCurrentIndex(list->count() - 1);
    reloadMessages();
}

bool MessageTranslatorDialog::saveMessages()
{
    if (!m_modified)
        return true;
    m_files.setLanguages(m_mainLanguage, m_referenceLanguage);
    for (const QString &prefix : std::as_const(m_filePrefixes)) {
        const bool written = m_files.savePrefixFiles(prefix);
        // Gathered over all prefixes and saves, so one file that calls for a retranslation is
        // enough and a later save cannot take it back.
        m_retranslationNeeded = m_retranslationNeeded || m_files.retranslationNeeded();
        // Stops at the first prefix that reports an error. m_modified stays set, so the next save
        // goes through all the prefixes again, including those already written. A false result
        // without an error text does not stop the loop.
        if (!written && !m_files.lastError().isEmpty()) {
            QMessageBox::warning(this, windowTitle(), m_files.lastError(), QMessageBox::Ok);
            return false;
        }
    }
    m_modified = false;
    return true;
}

// Save writes and leaves the dialog open, Ok and Yes write and close, and Cancel and Close leave
// without calling saveMessages.
void MessageTranslatorDialog::onClickedSystem(QAbstractButton *but)
{
    switch (m_form->buttonBox->standardButton(but)) {
    case QDialogButtonBox::Save:
        saveMessages();
        break;
    case QDialogButtonBox::Cancel:
    case QDialogButtonBox::Close:
        reject();
        break;
    case QDialogButtonBox::Ok:
    case QDialogButtonBox::Yes:
        accept();
        break;
    default:
        break;
    }
}

void MessageTranslatorDialog::accept()
{
    // A failed save keeps the dialog open with the edits.
    if (saveMessages())
        QDialog::accept();
}

// QDialog's accept and reject both end here, so the pair of languages is remembered even when the
// dialog is cancelled.
void MessageTranslatorDialog::done(int r)
{
    m_languageSettings.lang1 = m_mainLanguage;
    m_languageSettings.lang2 = m_referenceLanguage;
    m_languageSettings.save(m_settingsName);
    QDialog::done(r);
}

void MessageTranslatorDialog::openLocalizationfolder()
{
    const QString folder = TranslationFiles::workFolder();
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        QMessageBox::information(nullptr, QString(), QStringLiteral("can't open '%1'").arg(folder),
                                 QMessageBox::Ok);
}

void MessageTranslatorDialog::onSearchMessage()
{
    const auto *button = qobject_cast<QPushButton *>(sender());
    SearchTraductorDialog search(this, m_searchSettings.text);
    search.setWindowTitle(button ? button->text() : QString());
    if (search.exec() != QDialog::Accepted)
        return;
    // Kept in the member so that the find-next shortcut can repeat the search without asking
    // again. An empty text is valid and looks for the next untranslated message.
    m_searchSettings.text = search.text();
    onFindNext();
}

void MessageTranslatorDialog::onFindNext()
{
    if (!m_search.findNext(m_searchSettings.text))
        return;
    const MessageModel::Key found = m_search.findCursor();
    // The working model can hold messages without a row, such as those of an excluded context. The
    // selection then stays, but the cursor has moved, so the next call goes on from there.
    if (m_rowOfMessage.contains(found))
        m_form->tableWidget->selectRow(m_rowOfMessage.value(found));
}
