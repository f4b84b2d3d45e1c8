# Sourced by the install and set-up tests. copy_source SOURCE CHECKOUT: copies the source, without
# its builds and its history, into CHECKOUT, which is made with the folders above it.
copy_source() {
  mkdir -p "$2"
  tar -C "$1" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$2" -xf -
}
