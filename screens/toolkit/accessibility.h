// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace toolkit {

// Gives assistive technology the program's own view of two kinds of widget,
// where Qt's would mislead a screen reader:
// - each screen is a window (a frame, to AT-SPI) named by its caption, so
//   that a screen reader's "read the title" finds it; Qt presents a plain
//   top-level widget as a filler;
// - each single-line text box reports text attribute runs that cover its
//   text (AccessibleTextBox).
// Call once, after the application object exists.
void installAccessibleInterfaces();

} // namespace toolkit
