#pragma once

#include <QDialog>

class MarketOptions;
class QPlainTextEdit;
class QPushButton;
class QSplitter;

// The code of the seller's own checkout form, beside the help that lists the files attached in
// the options record; the code can be reset to the standard form template.
class UIMarketPaymentFormScriptEditor : public QDialog
{
    Q_OBJECT

public:
    UIMarketPaymentFormScriptEditor(const QString &code, const MarketOptions *options,
                                    QWidget *parent);
    ~UIMarketPaymentFormScriptEditor() override;

    QString code() const;
    // "datas/resources_project/market_print_form/templates/market_global_form.html".
    static QString templatePath();

protected slots:
    void onResetFormCode();

private:
    QSplitter *splitter;
    QPlainTextEdit *edit_script_help;
    QPlainTextEdit *pteScript;
    QPushButton *bt_reset_code;
};
