// The arithmetic of the calculation: d'Md for many vectors d against one matrix M.
#pragma once

#include <cstdint>

namespace calc {

// Rows of the matrix are stored this many values wide (the width rounded up to whole blocks,
// the padding zero), so that the columns can be worked on in whole vector registers.
std::int64_t PaddedWidth(std::int64_t variables);

// For each of the `subjects` rows d of data (row s at data + s * variables) stores d'Md in
// out[s]. The matrix has `variables` rows of PaddedWidth(variables) values, row k at
// matrix + k * PaddedWidth(variables), with zeros after the first `variables` of each row.
//
// Every result is fixed to the last bit: T = d'M sums, for each column c, the products
// M(k, c) * d(k) over k ascending, starting from 0; then d'Md sums d(k) * T(k) over k
// ascending, starting from 0. Each product is rounded before it is added (the library is
// built without floating-point contraction, so no fused multiply-add).
void QuadraticForms(const double* matrix, const double* data, std::int64_t variables,
                    std::int64_t subjects, double* out);

}  // namespace calc
