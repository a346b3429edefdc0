/*
 * Builds and applies transforms for row vectors (v x M): in a product the left matrix acts first
 * and translations sit in the bottom row. RollStepMat is put together from the functions above it.
 */
#include "Graph2d_2006/Transforms.h"

#include "Graph2d_2006/FloatCheck.h"
#include "Graph2d_2006/SineCosine.h"

void VecTimesMat(TVector V, TMatrix M, TVector& Res) {
    Res = TVector{};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            Res[j] = store(Ext(Res[j]) + Ext(V[i]) * Ext(M[i][j]));
        }
    }
}

void TranslationMat(TVector T, TMatrix& M) {
    M = TMatrix{{{1, 0, 0}, {0, 1, 0}, {T.x, T.y, 1}}};
}

void RotationMat(TMatrix& M, double Angle) {
    double s = 0;
    double c = 0;
    sineCosine(Angle, s, c);
    // Row vectors put the sine top right: (1, 0) goes to (c, s).
    M = TMatrix{{{c, s, 0}, {-s, c, 0}, {0, 0, 1}}};
}

void MatTimesMat(TMatrix A, TMatrix B, TMatrix& C) {
    C = TMatrix{};
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 3; ++k) {
            for (int j = 0; j < 3; ++j) {
                C[i][j] = store(Ext(C[i][j]) + Ext(A[i][k]) * Ext(B[k][j]));
            }
        }
    }
}

void RotationAbout(TVector S, TMatrix& M, double Angle) {
    TMatrix toOrigin;
    TMatrix rotation;
    TMatrix back;
    TranslationMat(TVector{-S.x, -S.y, 1}, toOrigin);
    RotationMat(rotation, Angle);
    TranslationMat(S, back);
    MatTimesMat(toOrigin, rotation, M);
    // M goes in as a copy, so it can take the result.
    MatTimesMat(M, back, M);
}

void RollStepMat(TVector S0, TVector S1, double BigR, double SmallR, double Step, bool Inside,
                 TMatrix& M) {
    // Both angles are formed before anything is written, so a zero radius
    // leaves M as it was.
    const double revolution = store(checkedDiv(Step, BigR));
    const double spin = store(checkedDiv(Step, SmallR));
    TMatrix A;
    TMatrix B;
    RotationAbout(S0, A, revolution);
    // S1 is this function's own copy; it becomes the moved centre, which the spin must turn about.
    VecTimesMat(S1, A, S1);
    RotationAbout(S1, B, Inside ? -spin : spin);
    MatTimesMat(A, B, M);
}
