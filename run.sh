#!/usr/bin/env bash
# Builds what is needed and starts one program: the calculator by default.
#   ./run.sh [NAME] [ARGUMENTS...]
# NAME is one of: pyl_calculation_tool, ZenkDeviceManager, VRX410n_Setup, adapter_lister,
# zenk_simulator, zenk_discover. The program runs with this folder as its working
# directory, where it finds lang/ and docs/.
set -euo pipefail
cd "$(dirname "$0")"

programs=(pyl_calculation_tool ZenkDeviceManager VRX410n_Setup adapter_lister zenk_simulator zenk_discover)
name=pyl_calculation_tool
if [ $# -gt 0 ] && [[ "$1" != -* ]]; then
  name=$1
  shift
fi
if [[ ! " ${programs[*]} " =~ " ${name} " ]]; then
  echo "run.sh: unknown program '${name}'; choose one of: ${programs[*]}" >&2
  exit 1
fi

./scripts/install-deps
[ -f build/default/build.ninja ] || cmake --preset default >/dev/null
cmake --build --preset default --parallel "$(nproc)" >/dev/null || cmake --build --preset default

binary="build/default/bin/${name}"
if [ ! -x "$binary" ]; then
  echo "run.sh: ${name} is not built yet" >&2
  exit 1
fi
exec "$binary" "$@"
