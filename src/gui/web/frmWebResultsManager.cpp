/*
 * Runs the web results posting service's window. A column of option buttons on the left picks
 * which page frame is shown on the right. One group covers the signed-out pages (activate, forgot
 * password, login), and a second group, hidden at first, covers the account pages (home page,
 * post, message, password, email). The constructor builds every page, connects the handlers and
 * then calls Form_Load, which fills the boxes from stored settings. The first time the window is
 * shown, Form_Activate picks the starting signed-out page. DisableScreen and EnableScreen bracket
 * each service call through mBusy, and while mBusy is set, Close, Escape and the window's close
 * button all do nothing.
 */
#include "gui/web/frmWebResultsManager.h"

#include "gui/web/WebPageWidgets.h"

#include "core/platform/SoapClient.h"
#include "core/store/ProgramSettings.h"
#include "core/store/SettingsKeys.h"
#include "gui/controls/ctlButton.h"
#include "gui/platform/BusyPointer.h"
#include "gui/platform/ScreenRoom.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace webpage;

namespace {

// The welcome text of the Activate page. Form_Load puts it into lblInfo.
const QString InfoText = QStringLiteral(
    "Web Results Posting is a free, optional service of Zorvane that enables you to post tournament results to your "
    "own home page at the Zorvane website so that all players in your league/tournament can view results at any "
    "time.  You can automatically email all the participants in a tournament to let them know that tournament "
    "results are available.  You can even add a custom message to your league home page to advertise to players or "
    "let people know about the next tournament.  Only the players screen name is displayed, so NO personal "
    "information - like email address - is ever displayed on the web using this service.\n\nSetup only takes a "
    "minute or two.  Follow the link below to get started...\n\n\nNote:  Internet access is not required when "
    "setting up and running tournaments, but it is required when you are ready to post results.\n");

} // namespace

frmWebResultsManager::frmWebResultsManager(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWebResultsManager"));
    setWindowTitle(QStringLiteral("Web Results Posting Manager"));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 8);
    // The header is a line edit made read-only, frameless and unfocusable, so it acts only as a
    // banner.
    txtHeader = textBox(this, QStringLiteral("txtHeader"));
    txtHeader->setText(QStringLiteral("Web Results Posting Manager"));
    txtHeader->setReadOnly(true);
    txtHeader->setFocusPolicy(Qt::NoFocus);
    txtHeader->setFrame(false);
    txtHeader->setAlignment(Qt::AlignCenter);
    txtHeader->setStyleSheet(QStringLiteral("background: #1f4e79; color: white; padding: 8px;"));
    QFont headerFont(QStringLiteral("Arial"), 16, QFont::Bold);
    txtHeader->setFont(headerFont);
    root->addWidget(txtHeader);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(12, 4, 12, 0);
    root->addLayout(body, 1);
    auto* options = new QVBoxLayout;
    body->addLayout(options);
    // Radio buttons are exclusive among siblings in the same parent. The two frames therefore form
    // two groups, and each group keeps its own selection.
    frameLoginButtons = page(this, QStringLiteral("frameLoginButtons"));
    optRenew = option(frameLoginButtons, QStringLiteral("optRenew"), QStringLiteral("Activate Account"));
    optForgotPassword
        = option(frameLoginButtons, QStringLiteral("optForgotPassword"), QStringLiteral("Forgot Password"));
    optLogin = option(frameLoginButtons, QStringLiteral("optLogin"), QStringLiteral("Login"));
    frameButtons = page(this, QStringLiteral("frameButtons"));
    optHomePage = option(frameButtons, QStringLiteral("optHomePage"), QStringLiteral("View Home Page"));
    optPost = option(frameButtons, QStringLiteral("optPost"), QStringLiteral("Post Results"));
    optMessage = option(frameButtons, QStringLiteral("optMessage"), QStringLiteral("League Message && Details"));
    optChangePassword = option(frameButtons, QStringLiteral("optChangePassword"), QStringLiteral("Change Password"));
    optEmail = option(frameButtons, QStringLiteral("optEmail"), QStringLiteral("Email Players"));
    // Only the signed-out options are offered at first.
    frameButtons->hide();
    options->addWidget(frameLoginButtons);
    options->addWidget(frameButtons);
    options->addStretch(1);

    // All pages share one column, and a hidden page takes no room in it. The stretch added after
    // them keeps the visible page at the top.
    auto* pages = new QWidget(this);
    new QVBoxLayout(pages);
    pages->layout()->setContentsMargins(0, 0, 0, 0);
    body->addWidget(pages, 1);
    // The page builders must run before DefaultFrom, connectHandlers and Form_Load, because all
    // three use the widgets the builders create. This includes optCopyOnly, txtFrom and
    // txtSubject, which are made by the post and email page builders.
    buildLoginPages(pages);
    buildAccountPages(pages);
    static_cast<QVBoxLayout*>(pages->layout())->addStretch(1);

    auto* status = new QHBoxLayout;
    status->setContentsMargins(12, 0, 12, 0);
    lblStatus = label(this, QStringLiteral("lblStatus"), QStringLiteral("Status"));
    imgOK = named(new QLabel(this), QStringLiteral("imgOK"));
    // Only one of the two icons shows at a time. ShowMessage chooses it by whether the last
    // message was an error.
    imgOK->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(20, 20));
    imgError = named(new QLabel(this), QStringLiteral("imgError"));
    imgError->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(20, 20));
    imgOK->hide();
    imgError->hide();
    status->addWidget(lblStatus);
    status->addWidget(imgOK);
    status->addWidget(imgError);
    status->addStretch(1);
    root->addLayout(status);
    rtbInfo = named(new QTextEdit(this), QStringLiteral("rtbInfo"));
    rtbInfo->setReadOnly(true);
    // The log takes plain text only. ShowMessage appends each message as one line.
    rtbInfo->setAcceptRichText(false);
    rtbInfo->setFixedHeight(120);
    auto* log = new QHBoxLayout;
    log->setContentsMargins(12, 0, 12, 0);
    log->addWidget(rtbInfo);
    root->addLayout(log);
    cmdClose = CommandButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    auto* close = new QHBoxLayout;
    close->setContentsMargins(12, 0, 12, 0);
    close->addStretch(1);
    close->addWidget(cmdClose);
    root->addLayout(close);

    DefaultFrom(txtPassword, cmdLogin);
    DefaultFrom(txtLoginForSecurityQuestion, cmdGetSecurityQuestion);
    DefaultFrom(txtConfirmPassword[1], cmdChange);
    DefaultFrom(txtConfirmPassword[0], cmdChangePassword);
    DefaultFrom(txtLeagueMessage, cmdUpdateLeagueMessage);
    connectHandlers();
    resize(820, 520);
    Form_Load();
}

frmWebResultsManager::~frmWebResultsManager() = default;

void frmWebResultsManager::buildLoginPages(QWidget* pages)
{
    frameRenew = page(pages, QStringLiteral("frameRenew"));
    // The text stays empty until Form_Load sets InfoText.
    lblInfo = label(frameRenew, QStringLiteral("lblInfo"), QString());
    btnActivate = captionButton(frameRenew, QStringLiteral("btnActivate"), QStringLiteral("I'd Like to Get Started!"));
    btnGoToLogin = captionButton(frameRenew, QStringLiteral("btnGoToLogin"),
                                 QStringLiteral("I have Signed Up, Take Me to the Login Page"));
    column(frameRenew)->addWidget(lblInfo);
    column(frameRenew)->addWidget(btnActivate, 0, Qt::AlignHCenter);
    column(frameRenew)->addWidget(btnGoToLogin, 0, Qt::AlignHCenter);

    frameForgotPassword = page(pages, QStringLiteral("frameForgotPassword"));
    column(frameForgotPassword)
        ->addWidget(label(frameForgotPassword, QStringLiteral("lblForgotPassword"),
                          QStringLiteral("Please provide your login (email address) to get your security question.")));
    auto* loginForm = new QFormLayout;
    txtLoginForSecurityQuestion = textBox(frameForgotPassword, QStringLiteral("txtLoginForSecurityQuestion"));
    loginForm->addRow(QStringLiteral("Email Address"), txtLoginForSecurityQuestion);
    column(frameForgotPassword)->addLayout(loginForm);
    cmdGetSecurityQuestion = CommandButton(frameForgotPassword, QStringLiteral("cmdGetSecurityQuestion"),
                                           QStringLiteral("Get Security Question"));
    column(frameForgotPassword)->addWidget(cmdGetSecurityQuestion, 0, Qt::AlignLeft);
    // The security question part sits inside the forgot-password page and starts hidden, so
    // showing the outer page alone does not show it.
    frameSecurityQuestion = page(frameForgotPassword, QStringLiteral("frameSecurityQuestion"));
    lblQuestion = label(frameSecurityQuestion, QStringLiteral("lblQuestion"), QString());
    column(frameSecurityQuestion)->addWidget(lblQuestion);
    column(frameSecurityQuestion)
        ->addWidget(label(frameSecurityQuestion, QStringLiteral("lblAnswerInfo"),
                          QStringLiteral("If you answer the security question correctly, you will be able to reset "
                                         "your password.")));
    auto* answerForm = new QFormLayout;
    // The answer shows while it is typed and is masked afterwards.
    txtAnswer = textBox(frameSecurityQuestion, QStringLiteral("txtAnswer"), QLineEdit::PasswordEchoOnEdit);
    // Index 1 of the new-password and confirm boxes belongs to the forgot-password page. Index 0
    // belongs to the change-password page.
    txtNewPassword[1] = textBox(frameSecurityQuestion, QStringLiteral("txtNewPassword(1)"), QLineEdit::Password);
    txtConfirmPassword[1]
        = textBox(frameSecurityQuestion, QStringLiteral("txtConfirmPassword(1)"), QLineEdit::Password);
    answerForm->addRow(QStringLiteral("Answer"), txtAnswer);
    answerForm->addRow(QStringLiteral("New Password"), txtNewPassword[1]);
    answerForm->addRow(QStringLiteral("Confirm New Password"), txtConfirmPassword[1]);
    column(frameSecurityQuestion)->addLayout(answerForm);
    cmdChange = CommandButton(frameSecurityQuestion, QStringLiteral("cmdChange"), QStringLiteral("Change My Password"));
    column(frameSecurityQuestion)->addWidget(cmdChange, 0, Qt::AlignLeft);
    column(frameForgotPassword)->addWidget(frameSecurityQuestion);
    frameSecurityQuestion->hide();

    frameLogin = page(pages, QStringLiteral("frameLogin"));
    column(frameLogin)
        ->addWidget(label(frameLogin, QStringLiteral("lblLoginInfo"),
                          QStringLiteral("To login you must have access to the internet.  Press Test "
                                         "Connection if you are unsure if you are connected.")));
    auto* form = new QFormLayout;
    txtLogin = textBox(frameLogin, QStringLiteral("txtLogin"));
    txtPassword = textBox(frameLogin, QStringLiteral("txtPassword"), QLineEdit::Password);
    form->addRow(QStringLiteral("Email Address"), txtLogin);
    form->addRow(QStringLiteral("Password"), txtPassword);
    column(frameLogin)->addLayout(form);
    chkProxy = named(new QCheckBox(QStringLiteral("My Connection Uses a Proxy Server"), frameLogin),
                     QStringLiteral("chkProxy"));
    column(frameLogin)->addWidget(chkProxy);
    auto* buttons = new QHBoxLayout;
    cmdLogin = CommandButton(frameLogin, QStringLiteral("cmdLogin"), QStringLiteral("Login"));
    cmdTest = CommandButton(frameLogin, QStringLiteral("cmdTest"), QStringLiteral("Test Connection"));
    cmdTrial = CommandButton(frameLogin, QStringLiteral("cmdTrial"), QStringLiteral("Need a login?"));
    buttons->addWidget(cmdLogin);
    buttons->addWidget(cmdTest);
    buttons->addStretch(1);
    buttons->addWidget(cmdTrial);
    column(frameLogin)->addLayout(buttons);

    // All signed-out pages start hidden. Form_Activate checks an option, and its handler shows one
    // of them.
    for (QFrame* f : {frameRenew, frameForgotPassword, frameLogin}) {
        pages->layout()->addWidget(f);
        f->hide();
    }
}

void frmWebResultsManager::buildAccountPages(QWidget* pages)
{
    frameHomePage = page(pages, QStringLiteral("frameHomePage"));
    column(frameHomePage)
        ->addWidget(label(frameHomePage, QStringLiteral("lblHomePage"), QStringLiteral("Go to League Home Page")));
    // The home page button is built with no caption.
    btnWeb = captionButton(frameHomePage, QStringLiteral("btnWeb"), QString());
    column(frameHomePage)->addWidget(btnWeb);

    framePassword = page(pages, QStringLiteral("framePassword"));
    auto* form = new QFormLayout;
    txtNewPassword[0] = textBox(framePassword, QStringLiteral("txtNewPassword(0)"), QLineEdit::Password);
    txtConfirmPassword[0] = textBox(framePassword, QStringLiteral("txtConfirmPassword(0)"), QLineEdit::Password);
    form->addRow(QStringLiteral("New Password"), txtNewPassword[0]);
    form->addRow(QStringLiteral("Confirm New Password"), txtConfirmPassword[0]);
    column(framePassword)->addLayout(form);
    cmdChangePassword
        = CommandButton(framePassword, QStringLiteral("cmdChangePassword"), QStringLiteral("Change Password"));
    column(framePassword)->addWidget(cmdChangePassword, 0, Qt::AlignLeft);

    for (QFrame* f : {frameHomePage, framePassword}) {
        pages->layout()->addWidget(f);
        f->hide();
    }
    // The post, message and email pages are added to the same column after the two above.
    buildPostPage(pages);
    buildMessagePage(pages);
    buildEmailPage(pages);
}

void frmWebResultsManager::connectHandlers()
{
    // Each handler runs only when its option becomes selected, whether by a click or by setChecked
    // in code. Form_Activate relies on the code case.
    auto onSelect = [this](QRadioButton* o, void (frmWebResultsManager::*handler)()) { onSelected(o, this, handler); };
    onSelect(optRenew, &frmWebResultsManager::optRenew_Click);
    onSelect(optForgotPassword, &frmWebResultsManager::optForgotPassword_Click);
    onSelect(optLogin, &frmWebResultsManager::optLogin_Click);
    onSelect(optHomePage, &frmWebResultsManager::optHomePage_Click);
    onSelect(optPost, &frmWebResultsManager::optPost_Click);
    onSelect(optMessage, &frmWebResultsManager::optMessage_Click);
    onSelect(optChangePassword, &frmWebResultsManager::optChangePassword_Click);
    onSelect(optEmail, &frmWebResultsManager::optEmail_Click);
    connect(btnActivate, &ctlButton::Click, this, &frmWebResultsManager::btnActivate_Click);
    connect(btnGoToLogin, &ctlButton::Click, this, &frmWebResultsManager::btnGoToLogin_Click);
    connect(btnWeb, &ctlButton::Click, this, &frmWebResultsManager::btnWeb_Click);
    connect(cmdTrial, &QPushButton::clicked, this, &frmWebResultsManager::cmdTrial_Click);
    connect(chkProxy, &QCheckBox::clicked, this, &frmWebResultsManager::chkProxy_Click);
    connect(cmdLogin, &QPushButton::clicked, this, &frmWebResultsManager::cmdLogin_Click);
    connect(cmdTest, &QPushButton::clicked, this, &frmWebResultsManager::cmdTest_Click);
    connect(cmdChangePassword, &QPushButton::clicked, this, &frmWebResultsManager::cmdChangePassword_Click);
    connect(cmdGetSecurityQuestion, &QPushButton::clicked, this, &frmWebResultsManager::cmdGetSecurityQuestion_Click);
    connect(cmdChange, &QPushButton::clicked, this, &frmWebResultsManager::cmdChange_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmWebResultsManager::cmdClose_Click);
    connectPostHandlers();
    connectEmailHandlers();
}

void frmWebResultsManager::Form_Load()
{
    // The copy-only option is selected on every load, whatever was chosen last time.
    optCopyOnly->setChecked(true);
    txtLogin->setText(ReadSetting(UserNameKey));
    txtFrom->setText(ReadSetting(ReplyAddressKey));
    txtSubject->setText(ReadSetting(SubjectKey));
    // The proxy box is ticked only when the stored value is exactly 1.
    chkProxy->setChecked(programSettings().gintUseProxy == 1);
    lblInfo->setText(InfoText);
}

void frmWebResultsManager::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Run once the window is up, not from the activation event, which some
    // desktops never send.
    if (!mActivated)
        QTimer::singleShot(0, this, &frmWebResultsManager::Form_Activate);
}

bool frmWebResultsManager::event(QEvent* e)
{
    // After the first activation, the pointer goes back to the default whenever the window becomes
    // active and no service call is running.
    if (e->type() == QEvent::WindowActivate && mActivated && !mBusy)
        ShowDefaultPointer();
    return QDialog::event(e);
}

void frmWebResultsManager::Form_Activate()
{
    // A service call in progress keeps its busy pointer.
    if (!mBusy)
        ShowDefaultPointer();
    // Only the first call picks a page. Later calls, from other shows, leave the user's choice
    // alone.
    if (mActivated)
        return;
    mActivated = true;
    // A stored value of 1 opens on the Activate page, and anything else opens on Login. Checking
    // the option fires its handler, which shows the page.
    if (ReadLongSetting(ShowWebTrialKey) == 1)
        optRenew->setChecked(true);
    else
        optLogin->setChecked(true);
}

void frmWebResultsManager::HideFrames()
{
    // Only the account pages are hidden. The signed-out pages belong to the other option group and
    // are hidden by HideLoginFrames.
    for (QFrame* f : {framePassword, framePost, frameMessage, frameEmail, frameHomePage})
        f->hide();
}

void frmWebResultsManager::fitPage()
{
    // The pages differ in height; a page shown in a window sized for a
    // smaller one would be squeezed below its natural size.
    layout()->activate();
    // expandedTo never shrinks the window in either direction. For example, a window of 820 by 520
    // with a size hint of 700 by 600 asks for 820 by 600. The result goes to FitToScreenRoom.
    FitToScreenRoom(*this, size().expandedTo(sizeHint()));
}

void frmWebResultsManager::HideLoginFrames()
{
    for (QFrame* f : {frameLogin, frameForgotPassword, frameRenew})
        f->hide();
}

void frmWebResultsManager::optRenew_Click()
{
    HideLoginFrames();
    frameRenew->show();
}

void frmWebResultsManager::optForgotPassword_Click()
{
    HideLoginFrames();
    frameForgotPassword->show();
    txtLoginForSecurityQuestion->setFocus();
}

void frmWebResultsManager::optLogin_Click()
{
    HideLoginFrames();
    frameLogin->show();
    // With a saved login already filled in, the focus goes to the password box.
    if (txtLogin->text().isEmpty())
        txtLogin->setFocus();
    else
        txtPassword->setFocus();
}

void frmWebResultsManager::optHomePage_Click()
{
    HideFrames();
    frameHomePage->show();
    fitPage();
}

void frmWebResultsManager::optPost_Click()
{
    HideFrames();
    framePost->show();
    fitPage();
}

void frmWebResultsManager::optMessage_Click()
{
    HideFrames();
    frameMessage->show();
    txtLeagueMessage->setFocus();
    fitPage();
}

void frmWebResultsManager::optChangePassword_Click()
{
    HideFrames();
    framePassword->show();
    txtNewPassword[0]->setFocus();
    fitPage();
}

void frmWebResultsManager::optEmail_Click()
{
    HideFrames();
    frameEmail->show();
    // The tournament box gets the focus only when it is visible, since a hidden widget cannot take
    // it.
    if (cmbTournament->isVisible())
        cmbTournament->setFocus();
    fitPage();
}

void frmWebResultsManager::ShowMessage(const QString& strMessage, bool bError)
{
    // A fresh cursor is moved to the end, so each message is appended after the last one, wherever
    // the user clicked in the log.
    QTextCursor end = rtbInfo->textCursor();
    end.movePosition(QTextCursor::End);
    end.insertText(strMessage + QLatin1Char('\n'));
    rtbInfo->setTextCursor(end);
    rtbInfo->ensureCursorVisible();
    imgError->setVisible(bError);
    imgOK->setVisible(!bError);
}

void frmWebResultsManager::DisableScreen()
{
    // mBusy is set before the window is disabled. The activation handler, Close, Escape and
    // closeEvent all read it.
    mBusy = true;
    // The focused widget is noted first, because disabling the window takes the focus away.
    mFocusBeforeCall = focusWidget();
    setEnabled(false);
}

void frmWebResultsManager::EnableScreen()
{
    setEnabled(true);
    mBusy = false;
    // A disabled window loses its focus; the box typed in gets it back.
    if (mFocusBeforeCall && mFocusBeforeCall->isVisible() && mFocusBeforeCall->isEnabled())
        mFocusBeforeCall->setFocus();
}

void frmWebResultsManager::cmdClose_Click()
{
    // Close does nothing while a service call is running.
    if (!mBusy)
        done(QDialog::Accepted);
}

void frmWebResultsManager::reject()
{
    // Escape waits for a call to the service to end.
    if (!mBusy)
        QDialog::reject();
}

void frmWebResultsManager::closeEvent(QCloseEvent* e)
{
    // The window's close button is ignored while a service call is running.
    if (mBusy)
        e->ignore();
    else
        QDialog::closeEvent(e);
}
