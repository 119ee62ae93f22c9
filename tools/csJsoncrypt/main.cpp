#include "tools/csJsoncrypt/csJsoncrypt.h"

#include <iostream>

int main(int argc, char** argv) { return csJsoncrypt::Main(argc, argv, std::cout, std::cerr); }
