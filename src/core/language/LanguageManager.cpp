/*
 * Finds translation catalogues in a user and an installed folder, keeps their translators in a
 * table by language code, and installs those of the current language in the application. A full
 * load has a fixed order: the available languages are set first because loading reads them, then
 * the new table is published, and only then is the language made current. The shared state sits
 * behind one read-write lock, which is released before translators are installed or removed. Names
 * of languages and countries go through chains of fallbacks, and a flag without a picture is
 * drawn.
 */
#include "core/language/LanguageManager.h"

#include "core/language/CountryNameTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPainter>
#include <QReadWriteLock>
#include <QSettings>
#include <QTranslator>

// Q_INIT_RESOURCE cannot be used inside a namespace, so this function stands outside the unnamed
// one below.
static void initCountryFlagResources()
{
    Q_INIT_RESOURCE(country_flags);
}

namespace {

const QString appCataloguePrefix = QStringLiteral("app_");
const QString qtCataloguePrefix = QStringLiteral("qt_");
const QString qtHelpCataloguePrefix = QStringLiteral("qt_help_");
const QString quorvelCataloguePrefix = QStringLiteral("quorvel_");
const QString webCataloguePrefix = QStringLiteral("web_");
const QString englishCode = QStringLiteral("en");
const QString initialLanguageKey = QStringLiteral("InitialLanguage");
// Has to equal the name of the CountryMessages class, under which the catalogues hold these keys.
const char *const countryMessagesContext = "CountryMessages";

// Loaded translators by language code, the most recently loaded first.
using TranslatorTable = QMap<QString, QList<QTranslator *>>;

// The lock guards every other field. The translators themselves are also used outside it, which is
// why replaced ones are not destroyed.
struct LanguageState
{
    QReadWriteLock lock;
    QStringList available;
    QString current;
    QString defaultLanguage;
    TranslatorTable translators;
};

LanguageState &languageState()
{
    // Created on first use, so it does not depend on the order in which static objects of other
    // files are initialised.
    static LanguageState state;
    return state;
}

QString catalogueFolderPath(const QString &folder)
{
    // An empty folder stays empty, since adding a slash would turn it into the root directory.
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

// Loads the catalogues of one prefix for the codes into table, each from the first folder that
// holds it. The table is a private one: the caller publishes it.
void loadCatalogues(TranslatorTable &table, const QString &prefix, const QStringList &codes,
                    const QStringList &folders)
{
    // The application becomes the parent of each translator and deletes it at its own end. Callers
    // make sure that an application exists.
    QCoreApplication *application = QCoreApplication::instance();
    QStringList searched = folders;
    // The toolkit's catalogues come with the toolkit; ours, where present, replace them.
    if (prefix == qtCataloguePrefix || prefix == qtHelpCataloguePrefix)
        searched.append(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    for (const QString &code : codes) {
        const QString file = prefix + code + QStringLiteral(".qm");
        QString path;
        for (const QString &folder : searched) {
            const QString candidate = catalogueFolderPath(folder) + file;
            if (QFileInfo(candidate).isFile()) {
                path = candidate;
                break;
            }
        }
        if (path.isEmpty())
            continue;
        auto *translator = new QTranslator(application);
        translator->setObjectName(path);
        // Exactly this file: no other suffix and no shortened name is tried in its place.
        if (!translator->load(path, QString(), QString(QLatin1String("")),
                              QString(QLatin1String("")))) {
            delete translator;
            continue;
        }
        // Prepending puts the last loaded prefix first, and translateTo asks in that order: after
        // app_ and then web_ were loaded, the web_ catalogue is asked first.
        table[code].prepend(translator);
    }
}

QStringList withoutDuplicates(QStringList codes)
{
    codes.removeDuplicates();
    return codes;
}

QStringList foundLanguages(const QString &prefix, const QString &userFolder,
                           const QString &installedFolder)
{
    // The first occurrence of a code stays, so installed languages lead: installed "de", "en" and
    // user "en", "fr" give "de", "en", "fr".
    return withoutDuplicates(LanguageManager::findLanguages(installedFolder, prefix)
                             + LanguageManager::findLanguages(userFolder, prefix));
}

// Makes table the translator table, then takes the previous table's translators out of the
// application: none is destroyed, a reader may still hold one.
void publishTable(const TranslatorTable &table)
{
    LanguageState &state = languageState();
    TranslatorTable previous;
    {
        // The lock covers only the exchange of the tables. Removing a translator sends language
        // change events, whose receivers may call back into this service.
        QWriteLocker locker(&state.lock);
        previous = state.translators;
        state.translators = table;
    }
    // The whole table is walked although only the current language's translators are installed;
    // for the others removeTranslator merely returns false. The new table's translators stay
    // uninstalled until setCurrentLanguage runs.
    for (const QList<QTranslator *> &translators : std::as_const(previous)) {
        for (QTranslator *translator : translators)
            QCoreApplication::removeTranslator(translator);
    }
}

// Loads every catalogue of the two folders: the interface prefixes for the available languages
// and the site texts for every language that has them, published as one table.
void loadAllCatalogues(const QStringList &interfacePrefixes, const QString &userFolder,
                       const QString &installedFolder)
{
    // The user folder comes first and the first hit wins, so a user's "app_de.qm" hides the
    // installed one.
    const QStringList folders{userFolder, installedFolder};
    TranslatorTable table;
    // Without an application nothing is loaded, and the empty table is still published in place of
    // the old one.
    if (QCoreApplication::instance()) {
        const QStringList available = LanguageManager::availableLanguages();
        for (const QString &prefix : interfacePrefixes)
            loadCatalogues(table, prefix, available, folders);
        loadCatalogues(table, webCataloguePrefix,
                       foundLanguages(webCataloguePrefix, userFolder, installedFolder), folders);
    }
    publishTable(table);
}

// The installer's language, honoured at the first start only: read and removed.
QString takeInitialLanguage()
{
    QSettings settings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    const QString language = settings.value(initialLanguageKey).toString();
    settings.remove(initialLanguageKey);
    // Writes the removal out at once instead of leaving it to a later moment.
    settings.sync();
    return language;
}

QImage drawnFlag(const QString &code)
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // A QRect made from two points includes both corners, so this covers the full 32 by 32 pixels.
    const QRect rect(QPoint(0, 0), QPoint(31, 31));
    painter.setPen(QPen(Qt::black));
    painter.setBrush(QColor(255, 255, 255, 153));
    painter.drawEllipse(rect);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(22);
    painter.setFont(font);
    // A code longer than the circle is wide goes on to further lines.
    painter.drawText(rect, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextWrapAnywhere, code);
    return image;
}

QImage flagPicture(const QString &code)
{
    // The comma expression registers the flag resources once, before the first lookup; the
    // initialisation of a local static is also thread-safe. A null image returned below tells
    // callers that the code has no picture.
    static const bool resourcesReady = (initCountryFlagResources(), true);
    Q_UNUSED(resourcesReady)
    const QString path = LanguageManager::flagResourcePath(code);
    if (!QFile::exists(path))
        return QImage();
    return QImage(path);
}

} // namespace

QStringList LanguageManager::availableLanguages()
{
    // The returned copy is made while the lock is still held, so later changes to the list do not
    // reach the caller.
    QReadLocker locker(&languageState().lock);
    return languageState().available;
}

void LanguageManager::setAvailableLanguages(const QStringList &codes)
{
    QWriteLocker locker(&languageState().lock);
    languageState().available = codes;
}

// The rest of the file name up to the first dot is taken as the code: "app_pt_BR.qm" with "app_"
// gives "pt_BR". The prefix should not begin another one in use: "qt_" would also match
// "qt_help_de.qm" and give "help_de".
QStringList LanguageManager::findLanguages(const QString &folder, const QString &prefix)
{
    QStringList codes;
    const QDir directory(folder);
    // An empty path has to be refused here, since QDir would take it as the current directory.
    if (folder.isEmpty() || !directory.exists())
        return codes;
    const QStringList names = directory.entryList({prefix + QStringLiteral("*.qm")});
    for (const QString &name : names)
        codes.append(name.mid(prefix.size()).section(QLatin1Char('.'), 0, 0));
    return codes;
}

QString LanguageManager::systemLanguage()
{
    // "de_DE" gives "de". The C locale's name has no underscore and leads to English.
    const QString name = QLocale::system().name().toLower();
    if (!name.contains(QLatin1Char('_')))
        return englishCode;
    return name.section(QLatin1Char('_'), 0, 0);
}

QString LanguageManager::currentLanguage()
{
    QReadLocker locker(&languageState().lock);
    return languageState().current;
}

// Also used to install a freshly published table for the same code. Then both lists hold the same
// translators, which are removed and installed again, so each ends up installed once.
bool LanguageManager::setCurrentLanguage(const QString &code)
{
    LanguageState &state = languageState();
    QList<QTranslator *> previous;
    QList<QTranslator *> next;
    {
        QWriteLocker locker(&state.lock);
        previous = state.translators.value(state.current);
        state.current = code;
        next = state.translators.value(code);
    }
    // Outside the lock: the windows retranslate on the events these calls send, and may ask
    // this service for names.
    for (QTranslator *translator : std::as_const(previous))
        QCoreApplication::removeTranslator(translator);
    // Qt asks the most recently installed translator first. The list is installed front to back,
    // so its last entry, the first one loaded, has precedence here; translateTo goes the other way
    // round.
    for (QTranslator *translator : std::as_const(next))
        QCoreApplication::installTranslator(translator);
    return true;
}

QString LanguageManager::defaultLanguage()
{
    QReadLocker locker(&languageState().lock);
    return languageState().defaultLanguage;
}

void LanguageManager::setDefaultLanguage(const QString &code)
{
    QWriteLocker locker(&languageState().lock);
    languageState().defaultLanguage = code;
}

// Adds to the table instead of replacing it; an empty code list stands for the available
// languages. The new translators take effect in the application at the next setCurrentLanguage,
// while translateTo sees them at once.
bool LanguageManager::loadLanguage(const QString &prefix, const QStringList &codes,
                                   const QStringList &folders)
{
    if (!QCoreApplication::instance())
        return false;
    TranslatorTable loaded;
    // availableLanguages takes the read lock itself, so it has to run before the write lock below:
    // the lock is not recursive.
    loadCatalogues(loaded, prefix, codes.isEmpty() ? availableLanguages() : codes, folders);
    LanguageState &state = languageState();
    QWriteLocker locker(&state.lock);
    // New translators go in front of those already held, so translateTo asks them first.
    for (auto it = loaded.cbegin(); it != loaded.cend(); ++it)
        state.translators[it.key()] = it.value() + state.translators.value(it.key());
    return true;
}

// Replaces the whole table and leaves none of its translators installed; setCurrentLanguage has to
// follow before the application translates with them.
bool LanguageManager::loadTranslators(const QStringList &prefixes, const QStringList &folders)
{
    TranslatorTable table;
    if (QCoreApplication::instance()) {
        const QStringList available = availableLanguages();
        for (const QString &prefix : prefixes)
            loadCatalogues(table, prefix, available, folders);
    }
    publishTable(table);
    return true;
}

QString LanguageManager::startUp(const QString &userFolder, const QString &installedFolder,
                                 const QString &storedCode)
{
    QString code = storedCode.isEmpty() ? systemLanguage() : storedCode;
    // Fetched even when a stored code exists: the installer's choice overrides both the stored and
    // the system language, and is used up by this call.
    const QString initial = takeInitialLanguage();
    if (!initial.isEmpty())
        code = initial;
    return loadEveryCatalogue(userFolder, installedFolder, code);
}

QString LanguageManager::loadEveryCatalogue(const QString &userFolder,
                                            const QString &installedFolder, QString code)
{
    QStringList available = foundLanguages(appCataloguePrefix, userFolder, installedFolder);
    setAvailableLanguages(available);
    // A language without an interface catalogue falls back to English, even if no English
    // catalogue was found either.
    if (!available.contains(code))
        code = englishCode;
    // Moves the chosen language to the front: "de", "en", "fr" with "fr" chosen becomes "fr",
    // "de", "en". The list stays as it was when it lacks the code.
    if (available.removeAll(code) > 0) {
        available.prepend(code);
        setAvailableLanguages(available);
    }
    setDefaultLanguage(englishCode);
    loadAllCatalogues(
        {appCataloguePrefix, qtCataloguePrefix, qtHelpCataloguePrefix, quorvelCataloguePrefix},
        userFolder, installedFolder);
    // Comes last because it installs translators from the table published just before.
    setCurrentLanguage(code);
    return code;
}

QString LanguageManager::reload(const QString &userFolder, const QString &installedFolder)
{
    const QString code = currentLanguage();
    // Set before loading, which takes the languages of the interface catalogues from this list.
    setAvailableLanguages(foundLanguages(appCataloguePrefix, userFolder, installedFolder));
    loadAllCatalogues(
        {appCataloguePrefix, quorvelCataloguePrefix, qtCataloguePrefix, qtHelpCataloguePrefix},
        userFolder, installedFolder);
    setCurrentLanguage(code);
    return code;
}

QString LanguageManager::translate(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

QString LanguageManager::translateTo(const char *context, const char *text, const QString &code)
{
    {
        LanguageState &state = languageState();
        QReadLocker locker(&state.lock);
        const auto found = state.translators.constFind(code);
        // The default language steps in only when the code has no entry at all. An entry that
        // lacks just this text goes on to English below.
        const QList<QTranslator *> &translators
            = found != state.translators.cend() ? *found
                                                : state.translators.value(state.defaultLanguage);
        for (const QTranslator *translator : translators) {
            const QString answer = translator->translate(context, text);
            if (!answer.isEmpty())
                return answer;
        }
    }
    // The read lock has ended with the block above, so the nested call can take it anew; nesting
    // it could deadlock behind a waiting writer. The recursion goes one level deep, since the
    // second call has the English code and ends with the text itself.
    if (code == englishCode)
        return QString::fromUtf8(text);
    return translateTo(context, text, englishCode);
}

QString LanguageManager::languageName(const QString &code, const QString &language)
{
    if (code.isEmpty())
        return QString();
    const QString key = code + QStringLiteral("_language");
    QString name = translateTo(countryMessagesContext, key.toUtf8().constData(),
                               language.isEmpty() ? currentLanguage() : language);
    // Getting the key back means that no catalogue had it: "de" would give "de_language". Next
    // comes Qt's English name for the language, and for a code Qt does not know, the code in
    // capitals.
    if (name == key)
        name.clear();
    if (name.isEmpty()) {
        const QLocale locale(code);
        if (locale.language() != QLocale::C)
            name = QLocale::languageToString(locale.language());
    }
    if (name.isEmpty())
        name = code.toUpper();
    return name;
}

QString LanguageManager::translatedCountryName(const QString &code, const QString &language)
{
    if (code.isEmpty())
        return QString();
    const QString key = code + QStringLiteral("_country");
    const QByteArray keyText = key.toUtf8();
    // Without a language the translators installed in the application answer; with one, the table
    // is searched for that language.
    QString name = language.isEmpty()
                       ? QCoreApplication::translate(countryMessagesContext, keyText.constData())
                       : translateTo(countryMessagesContext, keyText.constData(), language);
    if (name == key)
        name.clear();
    if (name.isEmpty()) {
        // An untranslated key is tried once more in English; if that fails too, the bare code is
        // returned, so only an empty code gives an empty name.
        name = translateTo(countryMessagesContext, keyText.constData(), englishCode);
        if (name == key)
            name.clear();
    }
    return name.isEmpty() ? code : name;
}

// Works from the built-in tables alone, without catalogues. A language that has no table gets the
// English names.
QMap<QString, QString> LanguageManager::countryNames(const QString &language)
{
    const QMap<QString, QMap<QString, QString>> &tables = CountryNameTable::tables();
    const auto found = tables.constFind(language);
    if (found != tables.cend())
        return *found;
    return tables.value(englishCode);
}

QString LanguageManager::countryName(const QString &code, const QString &language)
{
    QString name = countryNames(language).value(code);
    if (name.isEmpty())
        name = countryNames(englishCode).value(code);
    return name.isEmpty() ? code : name;
}

QStringList LanguageManager::countryCodes()
{
    // The keys of a QMap come in ascending order, so the codes are sorted by code and not by
    // country name.
    return countryNames(englishCode).keys();
}

QList<QLocale::Territory> LanguageManager::euCountries()
{
    return {QLocale::Germany,    QLocale::Austria, QLocale::Belgium,       QLocale::Bulgaria,
            QLocale::Cyprus,     QLocale::Denmark, QLocale::Spain,         QLocale::Estonia,
            QLocale::Finland,    QLocale::France,  QLocale::Greece,        QLocale::Hungary,
            QLocale::Ireland,    QLocale::Italy,   QLocale::Latvia,        QLocale::Lithuania,
            QLocale::Luxembourg, QLocale::Malta,   QLocale::Netherlands,   QLocale::Poland,
            QLocale::Portugal,   QLocale::Romania, QLocale::UnitedKingdom, QLocale::Slovakia,
            QLocale::Slovenia,   QLocale::Sweden,  QLocale::CzechRepublic};
}

QString LanguageManager::flagResourcePath(const QString &code)
{
    // Resource names are in lower case, so "DE" leads to ":/country_flags/de.png".
    return QStringLiteral(":/country_flags/%1.png").arg(code.toLower());
}

// Gives an image for any code: one without a picture gets a circle with the code written in it.
QImage LanguageManager::countryFlag(const QString &code)
{
    const QImage picture = flagPicture(code);
    return picture.isNull() ? drawnFlag(code) : picture;
}

QImage LanguageManager::localeFlag(const QLocale &locale)
{
    // Lists the language's locales in every territory; the first territory with a picture supplies
    // the flag. The territory of the given locale itself counts only in the drawn fallback at the
    // end.
    const QList<QLocale> locales
        = QLocale::matchingLocales(locale.language(), QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale &spoken : locales) {
        const QString name = spoken.name();
        if (!name.contains(QLatin1Char('_')))
            continue;
        // The part after the underscore is the territory: "de_AT" gives "at".
        const QImage picture = flagPicture(name.section(QLatin1Char('_'), 1).toLower());
        if (!picture.isNull())
            return picture;
    }
    // value(1) yields an empty string when the name has no territory part, where at(1) would go
    // out of range.
    return countryFlag(locale.name().split(QLatin1Char('_'), Qt::SkipEmptyParts).value(1));
}

QImage LanguageManager::languageFlag(const QString &code)
{
    // This code skips the search through locales and takes the flag of "PF" directly, whatever the
    // case it is written in.
    if (code.toLower() == QLatin1String("ty"))
        return countryFlag(QStringLiteral("PF"));
    return localeFlag(QLocale(code));
}
