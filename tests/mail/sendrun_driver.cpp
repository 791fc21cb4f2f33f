// A small program that makes one send run over the real tables, for the test that kills it at random
// points (tst_SendKill) and for the benchmark: sendrun-driver <bin> <sources> <data> <pictures> send|resume
// "resume" goes on with the last recorded run's contacts not sent yet (a fresh run when none is recorded).
// Prints "sent N of M" when the run has ended.

#include "Outbox.h"
#include "PasswordStore.h"
#include "RenderContext.h"
#include "SendPlanner.h"

#include "Asker.h"
#include "DataView.h"
#include "Folders.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6) {
        std::fprintf(stderr, "usage: sendrun-driver <bin> <sources> <data> <pictures> send|resume\n");
        return 2;
    }
    const auto context = std::make_shared<output::RenderContext>(store::Folders(args[1], args[2], args[3]));
    store::DataView editor(args[3]);
    editor.open(QStringLiteral("newsletter"), store::Buffering::Record);
    editor.open(QStringLiteral("contacts"), store::Buffering::Record);
    mail::SendPlanner loop(
        editor, { QStringLiteral("1"), QStringLiteral("f"), QStringLiteral("blue"), QString() }, context);
    mail::PasswordStore passwords(2000, QDir(args[4]).filePath(QStringLiteral("config")));
    loop.setPasswordStore(&passwords);
    loop.setRetryPolicy({ { 100, 200, 400 }, 2 });
    qint64 last = 0;
    {
        mail::Outbox outbox(args[3]);
        last = outbox.lastRun().id;
    }
    ask::ScriptedAsker person; // who answers Yes to "Send the newsletter ... to these contacts?"
    person.answer(ask::Asker::Button::Yes);
    ask::Asker::install(&person);
    mail::SendOutcome outcome = args[5] == u"resume" && last > 0
        ? loop.resume(
            last, { mail::SendState::Waiting, mail::SendState::Sending, mail::SendState::NotSent }, args[4])
        : loop.send(QStringLiteral("Our news"), QStringLiteral("Hello"), args[4]);
    std::printf("sent %d of %d\n", outcome.sent, outcome.contacts);
    return 0;
}
