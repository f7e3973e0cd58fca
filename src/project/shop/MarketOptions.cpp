/*
 * Keeps a site's shop settings in one record behind a mutex, maps them to XML and turns currency
 * codes and amounts into shop texts. options() is the way in: on the GUI thread it binds the
 * record to a project through reload(), while worker threads get the newest copy from
 * beginGeneration() when it belongs to the project they ask for. applyAccepted() marks what must
 * be published again but leaves writing the settings to save(). xmlSerialize() serves both
 * directions and converts older keys, so the order of its steps matters.
 */
#include "project/shop/MarketOptions.h"

#include "core/language/LanguageManager.h"
#include "core/util/DecimalText.h"
#include "core/util/FileSystemUtil.h"
#include "core/xml/XmlMappingContext.h"
#include "project/ResourceReferenceOperation.h"
#include "project/SynchronizedContainer.h"
#include "project/WebProject.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QThread>

#include <memory>
#include <vector>

namespace {

// Followed by a number, this is both a key of the file and an entry of list_type_payment, so the
// two change together.
const QString customScriptPrefix = QStringLiteral("custom_script_");
const QString formAttachedFilesKey = QStringLiteral("custom_payment_form_script_attached_files_");

// Binding, reloading and the default fill of the currency on the shared record.
QRecursiveMutex &sharedMutex()
{
    // Recursive because the locked methods call each other: beginGeneration() calls options(),
    // which may call reload(), and each takes the lock again on the same thread.
    static QRecursiveMutex mutex;
    return mutex;
}

MarketOptions &sharedRecord()
{
    static MarketOptions record;
    return record;
}

// The copies read by running generations. Older copies stay alive until the last pass ends, as
// a pass may still hold one when the next begins.
struct GenerationCopies
{
    // Passes begun and not yet ended; the copies are released when it returns to 0.
    int depth = 0;
    // Held by pointer, so that the addresses options() has handed out stay valid when the vector
    // grows.
    std::vector<std::unique_ptr<MarketOptions>> copies;
};

GenerationCopies &generationCopies()
{
    static GenerationCopies copies;
    return copies;
}

bool offGuiThread()
{
    // Without an application object the caller counts as being on the GUI thread.
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() != app->thread();
}

// An encrypted text field: clear values of older files are read, the value is always written
// encrypted.
void mapSecret(XmlMappingContext *ctx, const QString &name, QString &value)
{
    // Seeded with the current value, so that one xmlMap call serves both directions; only reading
    // carries the result back.
    XmlEncryptedString stored;
    stored.setValue(value);
    XmlMapping::xmlMap(ctx, name, stored);
    if (ctx->isReading())
        value = stored.value();
}

// Older files kept the extra shipping per country as "codes=amount": the amount becomes the one
// step of a progressive list starting at 0. Entries without a positive whole amount are dropped.
QStringList convertedShippingCountries(const QStringList &entries)
{
    QStringList converted;
    for (const QString &entry : entries) {
        const qsizetype separator = entry.indexOf(QLatin1Char('='));
        if (separator < 0)
            continue;
        bool ok = false;
        // "FR=5" becomes "FR=0=" followed by the text of 5. "FR", "FR=0" and "FR=2.5" are dropped:
        // no separator, not positive, not a whole number.
        const qlonglong amount = entry.mid(separator + 1).toLongLong(&ok, 10);
        if (ok && amount > 0)
            converted.append(entry.left(separator) + QStringLiteral("=0=")
                             + DecimalText::fromDouble(double(amount)));
    }
    return converted;
}

// Older promotional codes were percentages without their sign.
QStringList convertedPromoCodes(const QStringList &entries)
{
    QStringList converted;
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(QLatin1Char('='));
        // "SAVE=10" becomes "SAVE=10%". An entry without exactly one "=" becomes an empty string
        // rather than being skipped, so the list keeps its length and positions.
        converted.append(parts.size() == 2
                             ? parts.at(0) + QLatin1Char('=') + parts.at(1) + QLatin1Char('%')
                             : QString());
    }
    return converted;
}

} // namespace

// The mandatory fields start as a copy of the form fields. This works because list_form_fields is
// declared first in the class and members are initialised in declaration order; swapping the
// declarations would copy a list that is not built yet.
MarketOptions::MarketOptions()
    : priority_countries(defaultPriorityCountries())
    , list_form_fields({QStringLiteral("firstname"), QStringLiteral("lastname"),
                        QStringLiteral("address"), QStringLiteral("email")})
    , list_mandatory_form_fields(list_form_fields)
{}

// ---------------------------------------------------------------------------------------------
// The shared record

MarketOptions *MarketOptions::options(WebProject *proj)
{
    // Held for the whole choice, so no other thread sees the record while reload() is halfway
    // through replacing it.
    QMutexLocker lock(&sharedMutex());
    if (offGuiThread()) {
        GenerationCopies &running = generationCopies();
        if (!running.copies.empty()) {
            // The newest copy belongs to the pass begun last. It is given only when the caller
            // names no project or names the one it was taken from; otherwise the call falls
            // through to the shared record.
            MarketOptions *copy = running.copies.back().get();
            if (!proj || copy->m_filePath == settingsFilePath(proj))
                return copy;
        }
    }
    if (!proj)
        proj = WebProject::currentProject();
    MarketOptions &shared = sharedRecord();
    if (!proj) {
        // With no project at all the caller still gets the record, holding the defaults or the
        // project bound last; only the never bound case is logged.
        if (shared.m_filePath.isEmpty())
            qDebug().noquote() << " #### WARNING  ####   MarketOptions::options  proj==NULL";
        return &shared;
    }
    // An empty path means the record was never bound. Reloading assigns into the same object, so a
    // pointer obtained earlier stays valid but then shows the other project's values.
    if (shared.m_filePath.isEmpty() || settingsFilePath(proj) != shared.m_filePath)
        reload(proj);
    return &shared;
}

void MarketOptions::reload(WebProject *proj)
{
    QMutexLocker lock(&sharedMutex());
    MarketOptions &shared = sharedRecord();
    const QString path = settingsFilePath(proj);
    // Drops everything the previous project left, including unsaved edits and the failure state.
    // The path is part of what is reset, so it is computed before and put back after.
    shared = MarketOptions();
    shared.m_filePath = path;
    // A project without a folder has no file: nothing is read from the working folder.
    QString error;
    // A missing file is the normal state of a project without shop settings: the defaults stay and
    // m_loadFailed remains false. Only a file that exists and does not load goes on below.
    if (QDir::isRelativePath(path) || !QFileInfo::exists(path)
        || shared.loadFromFile(path, rootName, &error))
        return;
    // A file that is there but does not load keeps the defaults; it is kept aside first, so the
    // next save of the defaults does not destroy the accounts and scripts it may still hold.
    shared = MarketOptions();
    // The failed load may already have filled some fields, hence the second reset, which cleared
    // the path again.
    shared.m_filePath = path;
    shared.m_loadFailed = true;
    const QFileInfo info(path);
    const QString folder = info.absolutePath() + QLatin1Char('/');
    const QString copy = FileSystemUtil::corruptedFileName(folder, info.fileName());
    // The original stays where it is. m_corruptedCopy is set only after a successful copy, so
    // loadFailed() together with an empty corruptedCopy() tells that the next save would overwrite
    // the sole file.
    if (QFile::copy(path, folder + copy)) {
        shared.m_corruptedCopy = folder + copy;
        qDebug().noquote() << "MarketOptions: unreadable file" << path << "kept as" << copy << "("
                           << error << ")";
    } else {
        qDebug().noquote() << "MarketOptions: unreadable file" << path << "could not be kept as"
                           << copy << "(" << error << ")";
    }
}

QString MarketOptions::settingsFilePath(const WebProject *proj)
{
    // No separator is inserted, so projectPath() has to end with one. An empty project path yields
    // the bare file name, which reload() and save() recognise as relative and leave alone.
    return proj ? proj->projectContext().projectPath() + fileName : QString();
}

bool MarketOptions::save()
{
    // A worker thread works from a copy, so what it holds is not what would be written here; the
    // call is refused before the lock is taken.
    if (offGuiThread()) {
        qDebug().noquote() << "MarketOptions::save: not written off the GUI thread";
        return false;
    }
    QMutexLocker lock(&sharedMutex());
    const MarketOptions &shared = sharedRecord();
    QString error;
    // A record that was never bound has an empty path, which is not absolute: nothing is written,
    // false is returned and the logged error is empty.
    if (QDir::isAbsolutePath(shared.m_filePath) && shared.writeFile(shared.m_filePath, &error))
        return true;
    qDebug().noquote() << "MarketOptions::save: cannot write" << shared.m_filePath << "(" << error
                       << ")";
    return false;
}

bool MarketOptions::applyAccepted(WebProject *proj, const MarketOptions &before)
{
    // Expects the new values to be in the shared record already and before to be a copy taken
    // ahead of the edit; passing the record itself as before would never show a difference.
    if (!proj)
        return false;
    if (SynchronizedContainer *settings = proj->siteGlobalSettings())
        settings->setModified();
    const bool printForm = proj->setSiteFileModified(QStringLiteral("vq_market_print_form.php"));
    // Marking every page makes the next pass rebuild the whole site, so it is done only for a
    // change that shows in the labels.
    if (labelsDiffer(before, *options(proj)))
        proj->markAllPagesModified(true);
    // Comes last, so that the marks set above are in place when the project is saved.
    proj->save();
    return printForm;
}

bool MarketOptions::labelsDiffer(const MarketOptions &one, const MarketOptions &other)
{
    // The currency code is compared as stored: an empty code and the "EUR" that currencyCode()
    // would fill in count as different. The symbol, its place and the number of decimals all
    // follow from the code, so they need no comparison of their own.
    return one.currency_code != other.currency_code
           || one.currency_decimal_symbol != other.currency_decimal_symbol
           || one.weight_type != other.weight_type;
}

bool MarketOptions::writeFile(const QString &path, QString *error) const
{
    // Restricted to the owner because the file holds payment accounts, a security token and the
    // seller's scripts.
    return saveToFile(path, rootName, error, FileAccess::OwnerOnly);
}

void MarketOptions::beginGeneration(WebProject *proj)
{
    QMutexLocker lock(&sharedMutex());
    // On the GUI thread options() gives the shared record, bound to proj. On a worker thread it
    // could return an earlier pass's copy, and this pass would then start from old settings.
    auto copy = std::make_unique<MarketOptions>(*options(proj));
    // Fills an empty currency code now. currencyCode() takes no lock on a copy, so leaving this to
    // the workers would have several of them writing the same string at once.
    copy->currencyCode();
    GenerationCopies &running = generationCopies();
    // Added at the back, where options() looks for the newest copy.
    running.copies.push_back(std::move(copy));
    ++running.depth;
}

void MarketOptions::endGeneration()
{
    QMutexLocker lock(&sharedMutex());
    GenerationCopies &running = generationCopies();
    // With two passes running, the first end takes depth from 2 to 1 and keeps both copies; the
    // second clears them. An end without a matching begin does nothing. After the clearing,
    // pointers to the copies are invalid.
    if (running.depth > 0 && --running.depth == 0)
        running.copies.clear();
}

// ---------------------------------------------------------------------------------------------
// Links

QList<HyperLink *> MarketOptions::links()
{
    // The pointers lead into this record's own members, so they must not outlive it.
    QList<HyperLink *> all;
    for (TypePayment *script : {&custom_script_0, &custom_script_1, &custom_script_2}) {
        for (HyperLink &link : script->script_attached_files)
            all.append(&link);
    }
    for (HyperLink &link : custom_payment_form_script_attached_files)
        all.append(&link);
    all.append(&link_sale_condition);
    return all;
}

void MarketOptions::runReferenceOperation(ResourceReferenceOperation *op)
{
    // The shared record first holds the options of the project the operation runs over.
    if (this == &sharedRecord() && op->project() && !offGuiThread())
        options(op->project());
    // Only an operation that may change a link has the links compared: each pass lists the
    // attached files, and the comparison wrote every link out twice.
    const bool compared = this == &sharedRecord() && !offGuiThread() && op->changesLinks();
    // The texts are taken before the operation touches anything. The list holds pointers, so the
    // same index later gives the link as it is now beside its text from before.
    const QString linkTag = QStringLiteral("link");
    const QList<HyperLink *> all = compared ? links() : QList<HyperLink *>();
    QStringList before;
    for (const HyperLink *link : all)
        before.append(link->toXmlString(linkTag, false));
    custom_script_0.runReferenceOperation(op);
    custom_script_1.runReferenceOperation(op);
    custom_script_2.runReferenceOperation(op);
    for (HyperLink &link : custom_payment_form_script_attached_files)
        op->processLink(&link, op->currentPageName());
    op->processLink(&link_sale_condition, op->currentPageName());
    // Any operation that changed a link (a removed or renamed page or resource) is written back,
    // so the next reload does not bring the old link back.
    for (qsizetype index = 0; index < all.size(); ++index) {
        // One difference is enough, since save() writes the whole record. When no comparison was
        // asked for, the list is empty and the loop does not run.
        if (all.at(index)->toXmlString(linkTag, false) != before.at(index)) {
            save();
            return;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Mapping

void MarketOptions::xmlSerialize(XmlMappingContext *ctx)
{
    // The same calls read and write; the steps guarded by this flag are for reading alone. A new
    // setting needs its own xmlMap line here, or it is neither stored nor loaded.
    const bool reading = ctx->isReading();
    xmlMap(ctx, QStringLiteral("tva_type"), tva_type);
    xmlMap(ctx, QStringLiteral("tva"), tva);
    xmlMap(ctx, QStringLiteral("global_tva_type"), global_tva_type);
    // Converted before the current key is mapped below, so that a file holding both ends up with
    // the current element.
    if (reading && hasElement(ctx, QStringLiteral("shipping_countries"))) {
        QStringList older;
        xmlMap(ctx, QStringLiteral("shipping_countries"), older);
        if (!older.isEmpty())
            shipping_extra_countries = convertedShippingCountries(older);
    }
    xmlMap(ctx, QStringLiteral("shipping_extra_countries"), shipping_extra_countries);
    xmlMap(ctx, QStringLiteral("shipping_extra_weight_countries"), shipping_extra_weight_countries);
    xmlMap(ctx, QStringLiteral("shipping_price"), shipping_price);
    xmlMap(ctx, QStringLiteral("shipping_weight"), shipping_weight);
    xmlMap(ctx, QStringLiteral("shipping_mode"), shipping_mode);
    xmlMap(ctx, QStringLiteral("priority_countries"), priority_countries);
    xmlMap(ctx, QStringLiteral("preferred_countries"), preferred_countries);
    xmlMap(ctx, QStringLiteral("currency_code"), currency_code);
    // A code made of spaces becomes empty here, which lets currencyCode() replace it with a
    // default.
    if (reading)
        currency_code = currency_code.trimmed();
    xmlMap(ctx, QStringLiteral("currency_decimal_symbol"), currency_decimal_symbol);
    xmlMap(ctx, QStringLiteral("list_type_payment"), list_type_payment);
    xmlMap(ctx, QStringLiteral("link_sale_condition"), link_sale_condition);
    xmlMap(ctx, QStringLiteral("weight_type"), weight_type);
    xmlMap(ctx, QStringLiteral("use_progressive_shipping"), use_progressive_shipping);
    xmlMap(ctx, QStringLiteral("use_extra_shipping"), use_extra_shipping);
    xmlMapTrimmed(ctx, QStringLiteral("email_paypal_account"), email_paypal_account);
    xmlMap(ctx, QStringLiteral("use_native_paypal_cart"), use_native_paypal_cart);
    // Done before the token is mapped, so that it goes into the file encrypted even if it was set
    // as clear text.
    if (!reading)
        pagseguro_security_token.setEncrypted();
    xmlMap(ctx, QStringLiteral("pagseguro_email"), pagseguro_email);
    xmlMap(ctx, QStringLiteral("pagseguro_security_token"), pagseguro_security_token);
    xmlMapTrimmed(ctx, QStringLiteral("email_market_notification"), email_market_notification);
    xmlMap(ctx, QStringLiteral("seller_address"), seller_address);
    xmlMap(ctx, QStringLiteral("bank_account_informations"), bank_account_informations);
    xmlMap(ctx, QStringLiteral("default_selected_country"), default_selected_country);
    xmlMap(ctx, QStringLiteral("order_can_be_pick_up_in_store"), order_can_be_pick_up_in_store);
    xmlMap(ctx, QStringLiteral("list_form_fields"), list_form_fields);
    xmlMap(ctx, QStringLiteral("list_mandatory_form_fields"), list_mandatory_form_fields);
    xmlMap(ctx, QStringLiteral("use_promo_codes"), use_promo_codes);
    xmlMap(ctx, QStringLiteral("prefix_order_number"), prefix_order_number);
    // Placed after shipping_mode is read, because the first step tests it, and before
    // list_promotional_codes is mapped, so that a current list replaces converted codes. A file
    // with mode 1 and no use_progressive_shipping element turns progressive shipping on; a stored
    // false is kept.
    if (reading) {
        // Older files knew only the shipping mode.
        if (shipping_mode != 0 && !hasElement(ctx, QStringLiteral("use_progressive_shipping")))
            use_progressive_shipping = true;
        if (hasElement(ctx, QStringLiteral("list_promo_codes"))) {
            QStringList older;
            xmlMap(ctx, QStringLiteral("list_promo_codes"), older);
            list_promotional_codes = convertedPromoCodes(older);
        }
    }
    xmlMap(ctx, QStringLiteral("list_promotional_codes"), list_promotional_codes);
    xmlMap(ctx, QStringLiteral("send_copy_email_to_buyer"), send_copy_email_to_buyer);
    xmlMap(ctx, customScriptPrefix + QLatin1Char('0'), custom_script_0);
    xmlMap(ctx, customScriptPrefix + QLatin1Char('1'), custom_script_1);
    xmlMap(ctx, customScriptPrefix + QLatin1Char('2'), custom_script_2);
    // Has to follow the mapping of list_type_payment and custom_script_0, since it changes both;
    // placed earlier, their own elements could overwrite the result.
    if (reading && hasElement(ctx, QStringLiteral("bank_script"))) {
        // Older files had one custom script, listed as "custom".
        const qsizetype custom = list_type_payment.indexOf(QStringLiteral("custom"));
        // indexOf compares whole entries, so "custom_script_1" is not taken for "custom". The
        // entry is replaced where it stands and the order of the payment methods is kept.
        if (custom >= 0)
            list_type_payment[custom] = customScriptPrefix + QLatin1Char('0');
        QString script;
        mapSecret(ctx, QStringLiteral("bank_script"), script);
        // The attached files go straight into the first script, one numbered key for each.
        for (int index = 0; index < TypePayment::attachedFileCount; ++index)
            xmlMap(ctx, QStringLiteral("bank_script_attached_files_") + QString::number(index),
                   custom_script_0.script_attached_files[index]);
        custom_script_0.payment_script = script;
        custom_script_0.type_label = QStringLiteral("credit_card");
    }
    xmlMap(ctx, QStringLiteral("use_custom_payment_form_script"), use_custom_payment_form_script);
    // The key text is part of the file format: changed, forms already stored would no longer be
    // found.
    mapSecret(ctx, QStringLiteral("custom_ayment_form_script"), custom_ayment_form_script);
    for (int index = 0; index < formAttachedFileCount; ++index)
        xmlMap(ctx, formAttachedFilesKey + QString::number(index),
               custom_payment_form_script_attached_files[index]);
}

// ---------------------------------------------------------------------------------------------
// Currency, weight and countries

QStringList MarketOptions::orderObstacles() const
{
    // At most one entry results: an empty payment list cannot contain "check", so the two
    // conditions exclude each other.
    QStringList obstacles;
    if (list_type_payment.isEmpty())
        obstacles.append(QCoreApplication::translate(
            "MarketOptions", "No payment method is accepted: visitors can fill in the order "
                             "form but cannot pay."));
    // Matches the whole entry "check". An address of spaces or line breaks alone counts as
    // missing.
    if (list_type_payment.contains(QLatin1String("check")) && seller_address.trimmed().isEmpty())
        obstacles.append(QCoreApplication::translate(
            "MarketOptions", "Cheques are accepted but no seller address is given: the order "
                             "page cannot say where to send them."));
    return obstacles;
}

QString MarketOptions::currencyCode()
{
    // Only the shared record is filled under the lock: copies belong to one reader.
    QMutexLocker lock(this == &sharedRecord() ? &sharedMutex() : nullptr);
    if (!currency_code.isEmpty())
        return currency_code;
    // The result is kept in the record, so a later change of the interface language no longer
    // alters the currency. It reaches the file only with the next save.
    currency_code = QStringLiteral("USD");
    const QLocale::Territory territory = QLocale(LanguageManager::currentLanguage()).territory();
    if (LanguageManager::euCountries().contains(territory))
        currency_code = QStringLiteral("EUR");
    return currency_code;
}

QString MarketOptions::currencyFormat()
{
    return currencySymbol(currencyCode());
}

QString MarketOptions::currencySymbol(const QString &code)
{
    // Inserted through arg() into the symbols built on it: "AUD" gives the dollar sign followed by
    // "AU", "BRL" gives "R" followed by the sign.
    const QChar dollar(0x0024);
    if (code == QLatin1String("AED"))
        return QStringLiteral("Dhs");
    if (code == QLatin1String("AUD"))
        return QStringLiteral("%1AU").arg(dollar);
    if (code == QLatin1String("BRL"))
        return QStringLiteral("R%1").arg(dollar);
    if (code == QLatin1String("CAD"))
        return QStringLiteral("%1 CA").arg(dollar);
    if (code == QLatin1String("DZD"))
        return QStringLiteral("DA");
    if (code == QLatin1String("EUR"))
        return QString(QChar(0x20AC));
    if (code == QLatin1String("GBP"))
        return QString(QChar(0x00A3));
    if (code == QLatin1String("JPY"))
        return QString(QChar(0x00A5));
    if (code == QLatin1String("NGN"))
        return QStringLiteral("Naira");
    if (code == QLatin1String("PEN"))
        return QStringLiteral("S/.");
    if (code == QLatin1String("TND"))
        return QStringLiteral("DT");
    if (code == QLatin1String("USD"))
        return QString(dollar);
    // A code without a symbol above, such as "CHF" or "MAD", is shown as it is.
    return code;
}

QString MarketOptions::currencyName(const QString &code)
{
    struct Name
    {
        const char *code;
        const char *name;
        // True for names that go through the translator; the others read the same in every
        // interface language.
        bool translated;
    };
    // QT_TRANSLATE_NOOP only marks the text for extraction. The translation is looked up on each
    // call below, so a static table still follows a change of language.
    static const Name names[] = {
        {"AED", "Dirham des Emirats arabes unis", false},
        {"AUD", QT_TRANSLATE_NOOP("UIMarketOptions", "Australian Dollar"), true},
        {"BRL", "Reais R$", false},
        {"CAD", QT_TRANSLATE_NOOP("UIMarketOptions", "Canadian Dollar"), true},
        {"CHF", QT_TRANSLATE_NOOP("UIMarketOptions", "Franc Suisse"), true},
        {"DZD", "Dinar algerien", false},
        {"EUR", "Euro", false},
        {"F CFA", "Franc CFA", false},
        {"GBP", QT_TRANSLATE_NOOP("UIMarketOptions", "Pound Sterling"), true},
        {"HKD", "Hong kong dollar", false},
        {"ILS", "Shekel", false},
        {"JPY", QT_TRANSLATE_NOOP("UIMarketOptions", "Japan Yen"), true},
        {"MAD", "Dirham marocain", false},
        {"MUR", "Rs", false},
        {"PEN", "S/. (PEN)", false},
        {"RSD", "Dinar serbe", false},
        {"TND", "Dinar tunisien", false},
        {"USD", QT_TRANSLATE_NOOP("UIMarketOptions", "US Dollar"), true},
        {"XPF", "Franc Pacifique", false},
    };
    for (const Name &entry : names) {
        if (code == QLatin1String(entry.code))
            return entry.translated ? LanguageManager::translate("UIMarketOptions", entry.name)
                                    : QString::fromLatin1(entry.name);
    }
    // An unlisted code, such as "SEK", serves as its own name.
    return code;
}

QStringList MarketOptions::paypalCurrencies()
{
    return {
        QStringLiteral("DKK"), QStringLiteral("NOK"), QStringLiteral("SEK"), QStringLiteral("CZK"),
        QStringLiteral("AUD"), QStringLiteral("CAD"), QStringLiteral("HKD"), QStringLiteral("SGD"),
        QStringLiteral("NZD"), QStringLiteral("USD"), QStringLiteral("HUF"), QStringLiteral("CHF"),
        QStringLiteral("GBP"), QStringLiteral("ILS"), QStringLiteral("MXN"), QStringLiteral("JPY"),
        QStringLiteral("PLN"), QStringLiteral("EUR"), QStringLiteral("GTQ"), QStringLiteral("DZD"),
        QStringLiteral("TND"), QStringLiteral("NGN"), QStringLiteral("BRL"), QStringLiteral("HKD"),
        QStringLiteral("THB")};
}

QStringList MarketOptions::otherCurrencies()
{
    // Overlaps with paypalCurrencies(): "DZD" and "TND" are in both. "IRR", "RUB" and "VND" have
    // no entry in currencyName() and so appear by their code.
    return {QStringLiteral("DZD"), QStringLiteral("TND"), QStringLiteral("MAD"),
            QStringLiteral("AED"), QStringLiteral("XPF"), QStringLiteral("IRR"),
            QStringLiteral("RUB"), QStringLiteral("VND"), QStringLiteral("F CFA"),
            QStringLiteral("RSD"), QStringLiteral("PEN"), QStringLiteral("MUR")};
}

int MarketOptions::currencyDecimals(const QString &code)
{
    // "F CFA" is the shop's name of the CFA francs (XOF, XAF).
    static const QStringList none{
        QStringLiteral("BIF"),   QStringLiteral("CLP"), QStringLiteral("DJF"),
        QStringLiteral("F CFA"), QStringLiteral("GNF"), QStringLiteral("ISK"),
        QStringLiteral("JPY"),   QStringLiteral("KMF"), QStringLiteral("KRW"),
        QStringLiteral("PYG"),   QStringLiteral("RWF"), QStringLiteral("UGX"),
        QStringLiteral("UYI"),   QStringLiteral("VND"), QStringLiteral("VUV"),
        QStringLiteral("XAF"),   QStringLiteral("XOF"), QStringLiteral("XPF")};
    static const QStringList three{
        QStringLiteral("BHD"), QStringLiteral("IQD"), QStringLiteral("JOD"), QStringLiteral("KWD"),
        QStringLiteral("LYD"), QStringLiteral("OMR"), QStringLiteral("TND")};
    if (none.contains(code))
        return 0;
    // Any code in neither list, unknown or empty ones included, gets 2. formatPrice() uses this
    // number for its units as well as for its padding.
    return three.contains(code) ? 3 : 2;
}

QString MarketOptions::formatPrice(double amount)
{
    const QString code = currencyCode();
    // The amount becomes decimal text and then a whole number of minor units, so the digits are
    // cut from an integer and not from a binary fraction. In euros 1234.5 is 123450 units: "1234"
    // and "50", shown as 1 234.50 and the euro sign with the default decimal symbol.
    const QString exact = DecimalText::fromDouble(amount);
    const int decimals = currencyDecimals(code);
    qint64 units = 0;
    DecimalText::toUnits(exact, decimals, &units);
    // The French number form: digits grouped by threes, the decimal comma replaced by the
    // shop's decimal symbol.
    QString digits = DecimalText::fromUnits(units < 0 ? -units : units, 0);
    QString fraction;
    if (decimals > 0) {
        // Leaves at least one digit before the decimal symbol: 0.05 dollars is 5 units, "5" is
        // padded to "005" and splits into "0" and "05".
        digits = digits.rightJustified(decimals + 1, QLatin1Char('0'));
        fraction = digits.right(decimals);
        digits.chop(decimals);
    }
    const QString group = QLocale(QLocale::French).groupSeparator();
    // Works from the right, so an insertion does not shift the positions still to come: "1234567"
    // is split at 4, then at 1. Three digits start at 0 and get no leading separator.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, group);
    // The minus is added after grouping; counted as a character, it would turn "-123" into a
    // minus, a separator and 123.
    QString number = (units < 0 ? QStringLiteral("-") : QString()) + digits;
    if (decimals > 0)
        number += currency_decimal_symbol + fraction;
    const QString sign = currencySymbol(code);
    // Pounds and dollars put the sign directly in front, so minus five dollars reads "$-5.00".
    // Reais put it in front with a space, and the other currencies after the number.
    if (code == QLatin1String("GBP") || code == QLatin1String("USD"))
        return sign + number;
    if (code == QLatin1String("BRL"))
        return sign + QLatin1Char(' ') + number;
    return number + QLatin1Char(' ') + sign;
}

QString MarketOptions::weightUnitName(int weightType)
{
    // Every value other than 1, the default 0 included, means kilograms.
    return weightType == 1 ? QStringLiteral("Lb") : QStringLiteral("Kg");
}

QStringList MarketOptions::allCountryCodes()
{
    return LanguageManager::countryCodes();
}

QStringList MarketOptions::defaultPriorityCountries()
{
    // The constructor puts these into each new record, so they also return when reload() resets
    // it.
    return {QStringLiteral("FR"), QStringLiteral("US"), QStringLiteral("CA")};
}
