#include "core/language/LanguageManager.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

namespace {

// Answers one text of one context, as a loaded catalogue would.
class OneTextTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int) const override
    {
        if (qstrcmp(context, "QLineEdit") == 0 && qstrcmp(sourceText, "&Copy") == 0
            && disambiguation == nullptr)
            return QStringLiteral("&Copier");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class tst_LanguageManager : public QObject
{
    Q_OBJECT

private slots:
    void translateUsesInstalledTranslators();
};

void tst_LanguageManager::translateUsesInstalledTranslators()
{
    QCOMPARE(LanguageManager::translate("QLineEdit", "&Copy"), QStringLiteral("&Copy"));

    OneTextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QCOMPARE(LanguageManager::translate("QLineEdit", "&Copy"), QStringLiteral("&Copier"));
    // Another context or text falls back to the text itself.
    QCOMPARE(LanguageManager::translate("QUndoStack", "&Copy"), QStringLiteral("&Copy"));
    QCOMPARE(LanguageManager::translate("QLineEdit", "&Paste"), QStringLiteral("&Paste"));
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(LanguageManager::translate("QLineEdit", "&Copy"), QStringLiteral("&Copy"));
}

QTEST_GUILESS_MAIN(tst_LanguageManager)
#include "tst_LanguageManager.moc"
