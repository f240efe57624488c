// The distance calculation behind the Calculate button: for each subject the squared
// Mahalanobis distance d'Md of its difference scores d against the inverted covariance
// matrix M, both read from tab-separated texts. No Qt here: the caller supplies the ways to
// show a message and to append a result line.
#pragma once

#include <functional>
#include <string_view>

namespace calc {

// Checks the two counts and the two texts, reads the matrix (V x V fields) and the data
// (S x V fields) and appends one line per subject: the shortest text of d'Md followed by CR.
// A failed check shows one message and ends the run before any result line is appended.
void CalculateDistances(std::string_view variables, std::string_view subjects,
                        std::string_view matrix, std::string_view data,
                        const std::function<void(std::string_view)>& ShowMessage,
                        const std::function<void(std::string_view)>& AppendResult);

}  // namespace calc
