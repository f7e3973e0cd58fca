#pragma once

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;
class QSplitter;
class TypePayment;

// The code editor of a custom payment script, beside a read-only help that lists the attached
// files and the PHP variables of the order. It writes the script into its record on OK only.
class TypePayment_ScriptEditor_Dialog : public QDialog
{
    Q_OBJECT

public:
    // record must outlive the dialog; paths are the published paths of the attached files.
    TypePayment_ScriptEditor_Dialog(TypePayment *record, const QStringList &paths, QWidget *parent);

    QPlainTextEdit *scriptEdit() const { return pteScript; }
    QString script() const;

    // The help shown beside every custom payment code: the attached files as PHP includes or
    // picture tags, then the PHP variables the code can use.
    static QString scriptHelpText(const QStringList &paths);
    // The code editors' common panes: the help (read-only, light text on black) above the code.
    static void setUpCodePanes(QSplitter *splitter, QPlainTextEdit *help, QPlainTextEdit *code);

public slots:
    void accept() override;

protected slots:
    void pasteSamplePhpScrip_paypal();

private:
    TypePayment *m_record;
    QSplitter *splitter;
    QPlainTextEdit *edit_script_help;
    QPlainTextEdit *pteScript;
    QPushButton *bt_paste_sample_code;
};
