// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programfixture.h"

#include "errorwording.h"
#include "language.h"
#include "multilinetextbox.h"
#include "overflowstop.h"
#include "translations.h"

#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include <clocale>
#include <memory>

// Run once per language (see CMakeLists.txt), with the locale that a
// classroom of that language sets and the language that it must choose
// (EXPECTED_LANGUAGE: "es" for Spanish), among the languages that the build
// translates (TRANSLATED_LANGUAGES). The choice itself is tested first, apart
// from the locale.
class TranslationTest : public QObject {
    Q_OBJECT

    static QString expected() { return qEnvironmentVariable("EXPECTED_LANGUAGE"); }
    static bool spanish() { return expected() == QLatin1String("es"); }
    // The languages that the build gives translations for, sorted.
    static QStringList translated()
    {
        QStringList languages = qEnvironmentVariable("TRANSLATED_LANGUAGES").split(u',');
        languages.sort();
        return languages;
    }

    // A scroll bar makes its menu when asked for one: its entries are read
    // while it is open, and it is closed. Qt may run the menu in a loop of
    // its own or leave it open when the request returns, so a timer looks
    // for the open menu on every pass of whichever loop is running, and the
    // test waits until it is read. False if no menu opened.
    static bool readScrollBarMenu(QScrollBar *bar, QStringList &texts)
    {
        bool opened = false;
        QTimer finder;
        QObject::connect(&finder, &QTimer::timeout, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            finder.stop();
            opened = true;
            for (QAction *action : menu->actions())
                if (!action->isSeparator())
                    texts << action->text();
            menu->close();
        });
        finder.start(0);
        QContextMenuEvent event(QContextMenuEvent::Mouse, bar->rect().center(),
                                bar->mapToGlobal(bar->rect().center()));
        QApplication::sendEvent(bar, &event);
        return QTest::qWaitFor([&] { return opened && !QApplication::activePopupWidget(); });
    }

private slots:
    void chooseLanguage_data()
    {
        QTest::addColumn<QString>("languageList");
        QTest::addColumn<QString>("messagesLocale");
        QTest::addColumn<QString>("chosen");
        // The locale alone.
        QTest::newRow("C") << ""
                           << "C"
                           << "";
        QTest::newRow("C.UTF-8") << ""
                                 << "C.UTF-8"
                                 << "";
        QTest::newRow("POSIX") << ""
                               << "POSIX"
                               << "";
        QTest::newRow("no locale at all") << ""
                                          << ""
                                          << "";
        QTest::newRow("Spanish") << ""
                                 << "es_ES.UTF-8"
                                 << "";
        QTest::newRow("Catalan") << ""
                                 << "ca_ES.UTF-8"
                                 << "ca";
        QTest::newRow("Catalan of Andorra") << ""
                                            << "ca_AD.UTF-8"
                                            << "ca";
        QTest::newRow("Valencian") << ""
                                   << "ca_ES.UTF-8@valencia"
                                   << "ca@valencia";
        QTest::newRow("Valencian without codeset") << ""
                                                   << "ca_ES@valencia"
                                                   << "ca@valencia";
        QTest::newRow("Galician") << ""
                                  << "gl_ES.UTF-8"
                                  << "gl";
        QTest::newRow("Basque") << ""
                                << "eu_ES.UTF-8"
                                << "eu";
        QTest::newRow("British English") << ""
                                         << "en_GB.UTF-8"
                                         << "en";
        QTest::newRow("a language without translation") << ""
                                                        << "fr_FR.UTF-8"
                                                        << "";
        QTest::newRow("a modifier without translation") << ""
                                                        << "gl_ES.UTF-8@euro"
                                                        << "gl";
        // LANGUAGE before the locale, in its own order.
        QTest::newRow("LANGUAGE over the locale") << "gl"
                                                  << "ca_ES.UTF-8"
                                                  << "gl";
        QTest::newRow("LANGUAGE=es on any desktop") << "es"
                                                    << "eu_ES.UTF-8"
                                                    << "";
        QTest::newRow("LANGUAGE Valencian") << "ca@valencia:ca"
                                            << "en_US.UTF-8"
                                            << "ca@valencia";
        QTest::newRow("LANGUAGE first that has one") << "fr:de:eu_ES:en"
                                                     << "en_US.UTF-8"
                                                     << "eu";
        QTest::newRow("LANGUAGE Spanish before English") << "es_MX:en"
                                                         << "en_US.UTF-8"
                                                         << "";
        // Where gettext would go on to Basque, having no Spanish catalogue.
        QTest::newRow("LANGUAGE=es:eu") << "es:eu"
                                        << "gl_ES.UTF-8"
                                        << "";
        QTest::newRow("LANGUAGE none translated") << "fr:de"
                                                  << "en_US.UTF-8"
                                                  << "";
        QTest::newRow("LANGUAGE empty entries") << "::gl::"
                                                << "es_ES.UTF-8"
                                                << "gl";
        // The C locale, by either name, ignores LANGUAGE, as gettext does;
        // the UTF-8 C locale of Debian's containers does not.
        QTest::newRow("LANGUAGE under C") << "ca"
                                          << "C"
                                          << "";
        QTest::newRow("LANGUAGE under POSIX") << "ca"
                                              << "POSIX"
                                              << "";
        QTest::newRow("LANGUAGE under no locale") << "ca"
                                                  << ""
                                                  << "";
        QTest::newRow("LANG=C.UTF-8 LANGUAGE=gl") << "gl"
                                                  << "C.UTF-8"
                                                  << "gl";
        QTest::newRow("LANGUAGE under C.utf8") << "eu:es"
                                               << "C.utf8"
                                               << "eu";
        // A C entry in LANGUAGE ends the search untranslated, as in gettext.
        QTest::newRow("LANGUAGE=C:eu") << "C:eu"
                                       << "gl_ES.UTF-8"
                                       << "";
        QTest::newRow("LANGUAGE=POSIX:eu") << "POSIX:eu"
                                           << "gl_ES.UTF-8"
                                           << "";
        QTest::newRow("LANGUAGE C after a translation") << "eu:C"
                                                        << "gl_ES.UTF-8"
                                                        << "eu";
        QTest::newRow("LANGUAGE C.UTF-8 entry passed over") << "C.UTF-8:eu"
                                                            << "gl_ES.UTF-8"
                                                            << "eu";
    }

    void chooseLanguage()
    {
        QFETCH(QString, languageList);
        QFETCH(QString, messagesLocale);
        QFETCH(QString, chosen);
        QCOMPARE(::chooseLanguage(languageList, messagesLocale, translated()), chosen);
    }

    // Each run's locale is the one that the C library loaded, but where the
    // machine has not installed it: there the C library keeps to its own,
    // and the language still comes from the locale's name.
    void localeAsTheCLibraryLoadedIt()
    {
        const QByteArray loaded = std::setlocale(LC_MESSAGES, nullptr);
        QCOMPARE(loaded,
                 qEnvironmentVariableIsSet("LOCALE_NOT_INSTALLED") ? QByteArray("C")
                                                                   : qgetenv("LC_ALL"));
    }

    // Every language of the build's list is built into the program.
    void builtInLanguages()
    {
        QStringList languages = Translations::languages();
        languages.sort();
        QCOMPARE(languages, translated());
    }

private:
    // What each language is known by: the title screen's exit button, the
    // first move of the Towers of Hanoi, the Delete of the text box's menu
    // and the "Scroll here" of the scroll bar's, and the Spanish texts of the
    // screens that the language writes as Spanish does ("|" between them).
    struct KnownBy {
        const char *language;
        const char *exit;
        const char *firstMove;
        const char *deleteInMenu;
        const char *scrollHereInMenu;
        const char *writtenAsSpanish;
    };
    // The row of the language that the run expects, or none.
    static const KnownBy *knownBy()
    {
        // clang-format off
        static const KnownBy rows[] = {
            {"es", "Salir", "Mover disco 1 desde A hasta C", "Borrar", "Desplazar hasta aquí", ""},
            {"ca", "Sortir", "Moure el disc 1 del pal A al C", "Suprimeix", "Desplaça aquí",
             "Continuar|Torres de Hanoi|Torres de Hanoi. Quenrath."},
            {"ca@valencia", "Eixir", "Moure el disc 1 del pal A al C", "Suprimix", "Desplaça ací",
             "Continuar|Torres de Hanoi|Torres de Hanoi. Quenrath."},
            {"gl", "Saír", "Mover o disco 1 desde A ata C", "Eliminar", "Desprazar ata aquí",
             "Continuar|Torres de Hanoi|Torres de Hanoi. Quenrath."},
            {"eu", "Irten", "Eraman 1. diskoa A-tik C-ra", "Ezabatu", "Korritu hona", ""},
            {"en", "Exit", "Move disc 1 from A to C", "Delete", "Scroll here", ""},
        };
        // clang-format on
        for (const KnownBy &row : rows)
            if (expected() == QLatin1String(row.language))
                return &row;
        return nullptr;
    }
    static QByteArray noRow()
    {
        return "knownBy() has no row for " + expected().toUtf8() + ": add the texts it is known by";
    }

private slots:
    // The language at a glance.
    void shownInTheLanguage()
    {
        const KnownBy *row = knownBy();
        QVERIFY2(row, noRow().constData());
        Program program;
        QCOMPARE(program.control<QPushButton>(Form::Form1, "Command1")->text(),
                 QString::fromUtf8(row->exit));
        program.open(Form::Form8);
        QCOMPARE(program.control<toolkit::MultiLineTextBox>(Form::Form8, "Text1")->text(),
                 QString::fromUtf8(row->firstMove));
        const std::unique_ptr<QMenu> menu(
            program.control<QLineEdit>(Form::Form8, "Text2")->createStandardContextMenu());
        QStringList texts;
        for (QAction *action : menu->actions())
            texts << action->text();
        QVERIFY2(texts.contains(QString::fromUtf8(row->deleteInMenu)),
                 qPrintable(QStringLiteral("the text box's menu shows %1, without \"%2\"")
                                .arg(texts.join(u'|'), QString::fromUtf8(row->deleteInMenu))));
        QStringList barTexts;
        QVERIFY(readScrollBarMenu(program.control<QScrollBar>(Form::Form8, "HScroll1"), barTexts));
        QVERIFY2(barTexts.contains(QString::fromUtf8(row->scrollHereInMenu)),
                 qPrintable(
                     QStringLiteral("the scroll bar's menu shows %1, without \"%2\"")
                         .arg(barTexts.join(u'|'), QString::fromUtf8(row->scrollHereInMenu))));
    }

    // Every window title, label and button of the eight screens: none is
    // left in Spanish, but for the proper names and the words that the
    // language writes as Spanish does (knownBy()).
    void noSpanishLeft()
    {
        if (spanish())
            QSKIP("the program's own language");
        const QStringList spanishTexts = {"Suma Recursiva. Quenrath",
                                          "Producto Recursivo. Quenrath.",
                                          "Potencia Recursiva. Quenrath.",
                                          "Raíz Cuadrada. Quenrath.",
                                          "Serie de Fibonacci. Quenrath.",
                                          "Torres de Hanoi. Quenrath.",
                                          "Salir",
                                          "Continuar",
                                          "Suma Recursiva",
                                          "Producto Recursivo",
                                          "Potencia Recursiva",
                                          "Raiz Cuadrada Recursiva",
                                          "Torres de Hanoi",
                                          "Programas Recursivos",
                                          "Regresar",
                                          "Introducir Número Natural:",
                                          "La Suma Recursiva es:",
                                          "El Producto Recursivo es:",
                                          "La Potencia Recursiva es:",
                                          "Introducir Potencia:",
                                          "La Raíz Cuadrada Recursiva es:",
                                          "La Serie de Fibonacci es:",
                                          "Introducir Número de discos:",
                                          "El orden de movimiento de los discos es:"};
        const KnownBy *row = knownBy();
        QVERIFY2(row, noRow().constData());
        const QStringList alike =
            QString::fromUtf8(row->writtenAsSpanish).split(u'|', Qt::SkipEmptyParts);
        Program program;
        int seen = 0;
        for (const ScreenEntry &entry : screenList()) {
            program.open(entry.form);
            toolkit::Screen *screen = program.screen(entry.form);
            QStringList texts = {screen->windowTitle()};
            for (QLabel *label : screen->findChildren<QLabel *>())
                texts << label->text();
            for (QPushButton *button : screen->findChildren<QPushButton *>())
                texts << button->text();
            for (const QString &text : texts) {
                QVERIFY2(!spanishTexts.contains(text) || alike.contains(text),
                         qPrintable(QStringLiteral("Form%1 shows the Spanish \"%2\"")
                                        .arg(int(entry.form))
                                        .arg(text)));
                ++seen;
            }
            program.click(entry.form, entry.form == Form::Form1 ? "Command2" : "Command1(6)");
        }
        QVERIFY(seen >= 39);
    }

    // The move lines of a list, the error box and its button.
    void movesAndErrorInTheLanguage()
    {
        Program program;
        program.open(Form::Form8);
        auto *moves = program.control<toolkit::MultiLineTextBox>(Form::Form8, "Text1");
        const QString first = moves->text();
        program.control<QScrollBar>(Form::Form8, "HScroll1")->setValue(3);
        const QStringList lines = moves->text().split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 8);    // seven moves, each with its line end
        QCOMPARE(lines.at(6), first); // the smallest disc from A to C, last as first
        QVERIFY(lines.at(7).isEmpty());
        // Disc 3 from A to C, in the middle, worded as the first move.
        QString middle = first;
        middle.replace(QLatin1Char('1'), QLatin1Char('3'));
        QCOMPARE(lines.at(3), middle);

        const QString overflow = wordProgramError(std::make_exception_ptr(calc::OverflowStop()));
        QVERIFY(overflow.contains(QLatin1Char('6')));
        const QString spanishOverflow =
            QStringLiteral("Error 6 en tiempo de ejecución:\n\nDesbordamiento.");
        if (spanish())
            QCOMPARE(overflow, spanishOverflow);
        else
            QVERIFY2(overflow != spanishOverflow,
                     qPrintable(QStringLiteral("the error box is in Spanish: ") + overflow));

        QMessageBox box(QMessageBox::Critical, QStringLiteral("Ondaval"), overflow,
                        QMessageBox::Ok);
        const QString ok = box.button(QMessageBox::Ok)->text();
        QVERIFY2(spanish()                               ? ok == QLatin1String("Aceptar")
                     : expected() == QLatin1String("en") ? ok == QLatin1String("OK")
                                                         : ok != QLatin1String("OK"),
                 qPrintable(ok));
    }

    // Qt's own texts in the screens' menus: a context menu of each kind of
    // control, none of its entries left in Qt's English (but in English).
    void qtMenusInTheLanguage()
    {
        const QStringList english = {
            "&Undo",       "&Redo",       "Cu&t",       "&Copy",
            "&Paste",      "Delete",      "Select All", "Copy &Link Location",
            "Scroll here", "Left edge",   "Top",        "Right edge",
            "Bottom",      "Page left",   "Page up",    "Page right",
            "Page down",   "Scroll left", "Scroll up",  "Scroll right",
            "Scroll down"};
        Program program;
        program.open(Form::Form8);
        QStringList texts;
        auto collect = [&texts](QMenu *menu) {
            for (QAction *action : menu->actions())
                if (!action->isSeparator())
                    texts << action->text().section(u'\t', 0, 0); // without its shortcut
        };
        {
            const std::unique_ptr<QMenu> line(
                program.control<QLineEdit>(Form::Form8, "Text2")->createStandardContextMenu());
            collect(line.get());
            const std::unique_ptr<QMenu> lines(
                program.control<toolkit::MultiLineTextBox>(Form::Form8, "Text1")
                    ->createStandardContextMenu());
            collect(lines.get());
        }
        // The scroll bars' menus; the move box has an upright bar.
        for (QScrollBar *bar : {program.control<QScrollBar>(Form::Form8, "HScroll1"),
                                program.control<toolkit::MultiLineTextBox>(Form::Form8, "Text1")
                                    ->verticalScrollBar()})
            QVERIFY(readScrollBarMenu(bar, texts));
        QVERIFY2(texts.size() >= 7 + 7 + 7 + 7, qPrintable(texts.join(u'|')));
        for (const QString &text : texts)
            QVERIFY2(english.contains(text) == (expected() == QLatin1String("en")),
                     qPrintable(text));
    }
};

ONDAVAL_TEST_MAIN(TranslationTest)
#include "translation_test.moc"
