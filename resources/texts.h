#pragma once
// The program's fixed texts: the copyright lines and the description that the Description
// window shows and prints. Plain ASCII; multi-line texts separate their lines by a single CR
// and end without one.

#include <string_view>

namespace dolvane::texts {

// The short copyright line: the main window's hidden label and the application's long version.
inline constexpr std::string_view kCopyrightLine = "Dolvane, (c) the Dolvane authors";

// The About window's copyright notice, the one line below the logo.
inline constexpr std::string_view kAboutCopyright =
    "Dolvane 3.0 Copyright (c) 2026 by the Dolvane authors.";

static_assert(kCopyrightLine.size() == 32);
static_assert(kAboutCopyright.size() == 54);

// What the program computes and what input it expects, then the copyright notice and the
// disclaimer, each of those two a single long line that the text area wraps.
inline constexpr std::string_view kDescription =
    "Dolvane\r"
    "\r"
    "This program calculates the Mahalanobis distance for each set of scores in "
    "comparison to an inverted covariance matrix.\r"
    "\r"
    "Input is:\r"
    "1.  Number of variables (V).\r"
    "2.  Number of subjects (S).\r"
    "3.  An Inverted Covariance matrix. Obtain the covariance matrix of interest and "
    "invert it (in Excel or some other program).  Matrix will be of size V x V.\r"
    "4.  Data for each subject in difference score format. That is, with the mean of each "
    "variable already subtracted from each score. Matrix will be of size S x V.\r"
    "\r"
    "\r"
    "\r"
    "***********************************************************\r"
    "Dolvane is Copyright (c) 2026 the Dolvane authors. All rights reserved. You may copy "
    "this program and share copies free of charge, so long as each copy is complete and "
    "unchanged and keeps this notice and the disclaimer below.\r"
    "\r"
    "This program is provided as is, without warranty of any kind, express or implied, "
    "including but not limited to the warranties of merchantability, fitness for a "
    "particular purpose and accuracy of results. The entire risk as to the quality and "
    "performance of the program and of its results is with you. In no event will the "
    "Dolvane authors be liable for any claim, damages or other liability, whether direct, "
    "indirect, incidental or consequential, arising from the use of the program or from "
    "any decision based on its results. The program computes what its input asks of it "
    "and cannot judge whether that input is sound. Check your data and the inverted "
    "covariance matrix, and use professional care and judgment in interpreting the "
    "results before you rely on them in research, clinical or other work.";

}  // namespace dolvane::texts
