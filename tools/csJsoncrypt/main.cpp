/*
 * Hands the arguments and standard streams to csJsoncrypt::Main and returns its exit code.
 */
#include <iostream>

#include "tools/csJsoncrypt/csJsoncrypt.h"

int main(int argc, char** argv) { return csJsoncrypt::Main(argc, argv, std::cout, std::cerr); }
